/*
 * Supplies the Spanish wording of the user interface by handing text ids and string literals to
 * set_ui_text, one call after another. Instructions address the user formally (usted), as in
 * "Visite" and "Elimine", while commands such as "Guardar" are infinitives. Reasons such as "el
 * tamaño es negativo" begin in lower case without a full stop, so that they can be joined to
 * another sentence. Run-time values take the places of %1, %2 and %3, which have to mean the same
 * as in the Slovenian wording, because one id serves both languages.
 */
#include "texts/ui_texts.h"

// The calls do not depend on one another's results, so a text can be reworded without touching its
// neighbours. What must stay fixed for an id is its set of placeholders: dropping %2 from a
// sentence loses that value in Spanish alone, and adding a new one leaves a mark that the callers
// do not know of.
void fill_ui_texts_spanish()
{
    set_ui_text(txt_2_panels, "2 paneles");
    // %1 is the largest number of characters the cell editor takes. The second half says that the
    // text was refused as a whole, not cut to that length.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "El editor de una celda admite como máximo %1 caracteres: el texto no se ha aceptado.");
    // "Sus" and "su" in the reasons do not show gender, so this one suits a file or a folder
    // alike. The reasons with "él" or "vacía" are tied to one gender.
    set_ui_text(txt_a_section_of_it_does_not_read, "una de sus secciones no se puede leer");
    // Names two causes: a control character, or bytes that do not belong to the encoding in %1.
    // Either would come back from the file as something other than what was typed.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Un texto que se leería de otra forma (un carácter de control, o bytes que no son %1)");
    set_ui_text(txt_a_trim_is_negative, "un refilado es negativo o no es un número");
    set_ui_text(txt_about, "Acerca de");
    set_ui_text(txt_accept, "Aceptar");
    set_ui_text(txt_adhesive_labels, "Etiquetas adhesivas");
    set_ui_text(txt_all_discarded_scrap, "Toda la chatarra desechada");
    set_ui_text(txt_all_reused_scrap, "Toda la chatarra reutilizada");
    set_ui_text(txt_an_internal_error_occurred, "se produjo un error interno");
    set_ui_text(txt_an_optimization_parameter, "Un parámetro de optimización");
    set_ui_text(txt_an_optimization_parameter_is_a, "Un parámetro de optimización es un número real.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "Un parámetro de optimización es un número fraccionario.");
    set_ui_text(txt_area_of_utilized_parts, "Área de las piezas utilizadas");
    set_ui_text(txt_area_of_utilized_sheets, "Área de las hojas utilizadas");
    set_ui_text(txt_as_it_is, "Tal como se encuentra");
    set_ui_text(txt_ascending, "Ascendente");
    set_ui_text(txt_automatic, "Automático");
    set_ui_text(txt_bottom, "Abajo");
    // Spanish opens an exclamation with an inverted mark, and here it covers the first sentence
    // alone. The advice after it is an ordinary sentence.
    set_ui_text(txt_cannot_connect_to_the_internet,
                "¡No se puede conectar a Internet! Visite nuestro sitio web desde un navegador.");
    // The file or the reason goes after the colon, since the text offers no placeholder for it.
    set_ui_text(txt_cannot_create_file, "No se puede crear el archivo:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Las celdas a la derecha de la última columna de la tabla no se pegaron: %1");
    set_ui_text(txt_change_cut_direction, "Cambiar la dirección del corte");
    set_ui_text(txt_clear, "Limpiar");
    // "Ellas" is feminine plural because it stands for "copia de seguridad" and "configuración".
    // The stock is already saved in this case, which the first words make clear before the
    // question.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "El stock se guardó, pero no se pudieron escribir su copia de seguridad ni la configuración. "
                "¿Cerrar el programa sin ellas?");
    // The inverted question mark stands where the question begins, after the statement of what
    // happened. The literal ends in a space so that "sin" and "la" do not run together when the
    // two pieces are joined.
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "El stock se guardó, pero no se pudo escribir su copia de seguridad. ¿Cerrar el programa sin "
                "la copia de seguridad?");
    // "Guardarla" refers to "la configuración". Closing now loses the settings alone, and the
    // stock is not mentioned because it is not at risk in this case.
    set_ui_text(txt_close_without_saving_the_settings,
                "No se pudo guardar la configuración. ¿Cerrar el programa sin guardarla?");
    set_ui_text(txt_close_without_saving_the_stock,
                "No se pudo guardar el stock. ¿Cerrar el programa sin guardar el stock?");
    // "Guardarlos" is masculine plural because it covers a masculine and a feminine noun, "stock"
    // and "configuración". It is the gravest of the five closing questions: Yes gives up both.
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "No se pudo guardar el stock ni la configuración. ¿Cerrar el programa sin guardarlos?");
    set_ui_text(txt_color, "Color");
    set_ui_text(txt_columns, "Columnas");
    // Reports something already done: the characters have been replaced by spaces, so the text now
    // differs from what was entered.
    set_ui_text(
        txt_control_characters_were_replaced,
        "los caracteres de control, que los archivos no pueden contener, se han sustituido por espacios");
    set_ui_text(txt_current_date, "Fecha actual");
    set_ui_text(txt_current_version, "Versión actual");
    set_ui_text(txt_custom_message, "Mensaje personalizado");
    set_ui_text(txt_customer, "Cliente");
    set_ui_text(txt_customer_name, "Nombre del cliente");
    set_ui_text(txt_cut_thickness, "Grosor del corte");
    set_ui_text(txt_cuts, "Cortes");
    set_ui_text(txt_delete, "Eliminar");
    set_ui_text(txt_delete_piece, "Eliminar pieza");
    set_ui_text(txt_delete_row, "Eliminar fila");
    set_ui_text(txt_descending, "Descendente");
    set_ui_text(txt_direction, "Dirección");
    set_ui_text(txt_disposed_scrap, "Chatarra desechada");
    set_ui_text(txt_do_you_want_to_delete, "¿Desea eliminar los datos?");
    set_ui_text(txt_do_you_want_to_save, "¿Desea guardar las piezas?");
    set_ui_text(txt_download, "Descargar");
    set_ui_text(txt_drawing, "Dibujo");
    set_ui_text(txt_edge_bands, "Cantos");
    set_ui_text(txt_export, "Exportar");
    set_ui_text(txt_export_all_diagrams, "Exportar todos los diagramas");
    set_ui_text(txt_export_all_to_a_single, "Exportar todo a un único archivo");
    set_ui_text(txt_export_options, "Opciones de exportación");
    // "Con No, no se escribe nada" binds the code that asks: no file may be written before the
    // answer is known.
    set_ui_text(txt_export_all_the_same, "¿Exportar de todos modos? Con No, no se escribe nada.");
    // %1 is the expected number of fields, %2 a detail about them and %3 the number found. With 8
    // and 5 it reads "se esperaban 8 campos (...), se encontraron 5".
    set_ui_text(txt_fields_expected, "se esperaban %1 campos (%2), se encontraron %3");
    set_ui_text(txt_grinding, "Rectificado");
    set_ui_text(txt_group_identical_sheets, "Agrupar hojas idénticas");
    set_ui_text(txt_insert_piece, "Insertar pieza");
    set_ui_text(txt_interface, "Interfaz");
    set_ui_text(txt_interface_settings, "Configuración de la interfaz");
    set_ui_text(txt_invalid_number, "Número no válido");
    // Ends in a colon because the reason follows, for example "no contiene filas". %1 alone does
    // not tell the user what is wrong.
    set_ui_text(txt_is_not_a_project, "%1 no es un proyecto:");
    set_ui_text(txt_it_cannot_be_planned, "no se puede planificar");
    set_ui_text(txt_it_holds_no, "no contiene %1");
    set_ui_text(txt_it_holds_no_rows, "no contiene filas");
    set_ui_text(txt_it_is_a_device, "es un dispositivo");
    // One of several reasons that name what a path turned out to be. This one speaks of a missing
    // permission; the later one adds that the file belongs to another user.
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "es un archivo que no tiene permiso para abrir");
    set_ui_text(txt_it_is_a_folder_not_a_file, "es una carpeta, no un archivo");
    // Unlike the plain folder reason before it, this one adds that the folder has contents.
    // "Vacía" agrees with "carpeta".
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "es una carpeta que no está vacía");
    set_ui_text(txt_it_is_a_named_pipe, "es una tubería con nombre");
    set_ui_text(txt_it_is_a_socket, "es un socket");
    set_ui_text(txt_it_is_a_symbolic_link, "es un enlace simbólico");
    set_ui_text(txt_it_is_another_users_file,
                "es un archivo de otro usuario, que no tiene permiso para abrir");
    set_ui_text(txt_it_is_not_a_regular_file, "no es un archivo normal");
    // Speaks of a file that changes again and again while the program is dealing with it, so
    // trying once more has not helped.
    set_ui_text(txt_it_keeps_being_replaced, "se reemplaza una y otra vez");
    // "Él" agrees with the masculine "archivo", where the Slovenian wording uses a feminine form.
    // The colon is followed by the explanation itself, so nothing needs to be added.
    set_ui_text(txt_it_is_read_only, "es de solo lectura: sus permisos no le permiten escribir en él");
    set_ui_text(txt_its_content_could_not_be_written, "no se pudo escribir su contenido");
    set_ui_text(txt_its_link_cannot_be_followed, "no se puede seguir su enlace");
    set_ui_text(txt_its_owner_could_not_read_it,
                "su propietario no podría leer el archivo escrito en su lugar");
    set_ui_text(txt_label, "Etiqueta");
    set_ui_text(txt_labels, "Etiquetas");
    set_ui_text(txt_layer_s_name, "Nombre de la capa");
    set_ui_text(txt_left, "Izquierda");
    set_ui_text(txt_length, "Longitud");
    // Gives a place in a file: with "piezas.csv" and 7 it reads "piezas.csv, línea 7".
    set_ui_text(txt_line_of_file, "%1, línea %2");
    // The numbers meant are those of the lines in the file, not of the rows in the table. They can
    // differ as soon as one line is skipped.
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Líneas del archivo que no se leyeron como piezas (sus números en el archivo)");
    set_ui_text(txt_load_and_append, "Cargar y añadir");
    set_ui_text(txt_margins_for_paper, "Márgenes del papel");
    set_ui_text(txt_margins_of_the_label, "Márgenes de la etiqueta");
    set_ui_text(txt_material, "Tipo de material");
    set_ui_text(txt_maximal_cut_length, "Longitud máxima de corte");
    set_ui_text(txt_measurement_unit, "Unidad de medida");
    set_ui_text(txt_minimal_break_length, "Longitud mínima de la tira sobrante");
    set_ui_text(txt_minimal_break_size, "Tamaño mínimo de rotura");
    set_ui_text(txt_minimal_useful_size, "Tamaño mínimo útil");
    set_ui_text(txt_move_piece, "Mover pieza");
    set_ui_text(txt_name, "Nombre");
    set_ui_text(txt_new_version, "Nueva versión");
    // Both a reason and an introduction: it explains why a file could not be written and ends in a
    // colon for the cause behind it.
    set_ui_text(txt_no_temporary_file_beside_it, "no se puede crear un archivo temporal a su lado:");
    // The causes are possibilities and not findings, so the text is right whichever of them
    // applies. Each literal but the last ends in a space, which separates the words once the
    // pieces are joined.
    set_ui_text(txt_not_all_pieces_have_been,
                "No se han optimizado todas las piezas. Causas posibles: No hay suficientes piezas en el "
                "stock. Las piezas no están activadas para la optimización. El material de las piezas y el "
                "del stock son diferentes. Otros parámetros se han configurado incorrectamente.");
    set_ui_text(txt_not_an_xml_document, "no es un documento XML");
    // %1 out of %2 files would be replaced, and %3 lists them. For an export of 5 files of which 2
    // exist, it reads "(2 de los 5 que escribe)".
    set_ui_text(txt_numbered_files_exist,
                "Archivos que esta exportación reemplazaría (%1 de los %2 que escribe): %3.");
    // These files are not replaced: their numbers lie outside what this export writes. If an
    // earlier plan gave 5 files and this one gives 3, then 2 old files would stay and look like
    // sheets of the new plan.
    set_ui_text(txt_numbered_files_remain,
                "Archivos numerados de una exportación anterior que esta exportación dejaría junto a los "
                "suyos, donde podrían confundirse con tableros de este plan (%1): %2.");
    // Claims that all files are as they were, so it is true only when no file of the export has
    // taken its final place, or when all have been restored.
    set_ui_text(txt_numbered_files_not_exported, "No se exportó nada: no se pudo escribir un archivo de esta "
                                                 "exportación, y todos los archivos quedan como estaban:");
    // For an export that went through in part. %1 of %2 files are missing and %3 names them;
    // earlier files with those names are unchanged, so they belong to an older plan.
    set_ui_text(txt_numbered_files_not_written,
                "Archivos de esta exportación no escritos (%1 de %2), quedando como estaban los archivos "
                "anteriores con sus nombres: %3.");
    // "No se pueden" tells that the obstacle stands now, while the text about a failed export uses
    // the past "no se pudo". The names belong after the colon, since the placeholders hold just
    // the two counts.
    set_ui_text(txt_numbered_files_refused,
                "No se exportó nada: no se pueden escribir archivos de esta exportación (%1 de %2):");
    set_ui_text(txt_numbered_files_written, "Archivos de esta exportación escritos (%1 de %2): %3.");
    set_ui_text(txt_nothing_is_left_once, "no queda nada después de quitar los cantos o los refilados");
    set_ui_text(txt_nothing_was_optimized, "No se optimizó nada.");
    set_ui_text(txt_number_of_pieces, "Número de piezas");
    set_ui_text(txt_number_of_utilized_parts, "Número de piezas utilizadas");
    set_ui_text(txt_only_rectangular_sheet_parts, "solo se planifican piezas rectangulares de tablero");
    set_ui_text(txt_open, "Abrir");
    set_ui_text(txt_options, "Opciones");
    set_ui_text(txt_other_statistics, "Otras estadísticas");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 piezas que la tabla no muestra");
    set_ui_text(txt_pieces, "Piezas");
    set_ui_text(txt_pieces_title, "PARTES");
    set_ui_text(txt_preview, "Vista previa");
    set_ui_text(txt_price, "Precio");
    set_ui_text(txt_print, "Imprimir");
    set_ui_text(txt_printing, "Impresión");
    set_ui_text(txt_priority, "Prioridad");
    set_ui_text(txt_project, "Proyecto");
    set_ui_text(txt_quantity, "Cantidad");
    set_ui_text(txt_results, "Resultados");
    set_ui_text(txt_reused_waste, "Chatarra reutilizada");
    set_ui_text(txt_right, "Derecha");
    set_ui_text(txt_rotated, "Girada");
    set_ui_text(txt_rotation, "Rotación");
    // Lower case, for use in the middle of a line; the capitalised plural after it can serve as a
    // label by itself.
    set_ui_text(txt_row, "fila");
    set_ui_text(txt_rows, "Filas");
    set_ui_text(txt_running_time, "tiempo de ejecución");
    set_ui_text(txt_save, "Guardar");
    set_ui_text(txt_save_as, "Guardar como");
    set_ui_text(txt_save_everything, "Guardar todo");
    // Yes writes the file in the encoding %1 with a byte order mark, and No writes nothing. The
    // mark lets a later reader recognise the encoding.
    set_ui_text(
        txt_save_it_in_utf8_instead,
        "¿Guardar el archivo en %1 con marca de orden de bytes en su lugar? Con No, no se escribe nada.");
    // "No" is the subject of the second sentence: that answer saves the parts as %2 all the same.
    // It differs from the neighbouring questions, where No writes nothing, so the answers cannot
    // be handled alike.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "¿Guardar las piezas como archivo %1 en su lugar? No las guarda como %2 de todos modos.");
    set_ui_text(txt_scrap, "Chatarra");
    set_ui_text(txt_scrap_s_size, "Tamaño de la chatarra");
    set_ui_text(txt_settings, "Configuración");
    set_ui_text(txt_sheet, "Hoja");
    set_ui_text(txt_sizes, "Tamaños");
    set_ui_text(txt_sort, "Ordenar");
    set_ui_text(txt_statistics, "Estadísticas");
    set_ui_text(txt_stock_title, "STOCK");
    set_ui_text(txt_stopping, "Deteniendo...");
    set_ui_text(txt_tables, "Tablas");
    set_ui_text(txt_technical, "Técnico");
    set_ui_text(txt_texture, "Textura");
    set_ui_text(txt_texture_direction, "Dirección de la textura");
    // The parenthesis explains why the list is empty, so the user does not take it for lost data.
    // With 12 for %2, saving "dejaría" the file %1 "sin sus 12 piezas".
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "La lista de piezas está vacía (el plan aceptado colocó todas las piezas). Guardarla dejaría "
                "%1 sin sus %2 piezas. ¿Guardar la lista vacía?");
    // %1 is the code page and %2 the file. A code page of single bytes has room for at most 256
    // characters, so a letter from another script may have no byte in it.
    set_ui_text(
        txt_the_code_page_has_no_byte_for,
        "%1, la página de códigos de %2, no tiene ningún byte para algunos caracteres de las piezas.");
    set_ui_text(txt_the_column_is_empty, "%1 está vacío");
    // With "Longitud", "12.5" and a comma for %1 to %3, it says that 12.5 is not a number written
    // with a comma. The decimal character is a value because it is not the same for all files.
    set_ui_text(txt_the_column_is_not_a_number,
                "%1 %2 no es un número escrito con %3 como separador decimal");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 no es un número entero");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 es demasiado grande");
    // Says that the data are kept and asks the user to save, so it suits failures after which the
    // program can go on working.
    set_ui_text(txt_the_command_could_not_be_finished,
                "No se pudo terminar la orden. Sus datos se conservan; guarde su trabajo.");
    set_ui_text(
        txt_the_csv_format_cannot_keep,
        "Guardadas como %1, las piezas de estas filas perderían lo que ese formato no puede conservar:");
    // %1 is the format asked for, %2 the reason in lower case, closed by the full stop after it,
    // and %3 the alternative. The blank line made by the two line breaks separates the finding
    // from the question.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Guardado como %1, el archivo no volvería a abrirse: %2.\n\n¿Guardar las piezas como archivo "
                "%3 en su lugar? Con No, no se escribe nada.");
    set_ui_text(txt_the_data_are_empty, "¡Los datos están vacíos!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "los campos no están separados por %1, el separador que espera esta importación");
    set_ui_text(txt_the_file_already_exists_replace, "%1 ya existe. ¿Desea reemplazarlo?");
    set_ui_text(txt_the_file_could_not_be_replaced, "no se pudo reemplazar el archivo:");
    // The file is unreadable for the reason in %2 and could not be put aside for the reason in %3,
    // so it stays in place.
    set_ui_text(txt_the_file_does_not_read_and,
                "El archivo %1 no se puede leer (%2) y no se pudo apartar (%3). Se deja como está.");
    // Begins like the text before it, but %3 is now the new name of the file, and the program
    // starts without its contents. Mixing up the two ids would show a file name as a reason.
    set_ui_text(txt_the_file_does_not_read_it_was,
                "El archivo %1 no se puede leer (%2). Se guardó como %3 y el programa se inicia sin él.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "El archivo %1 no es un archivo de piezas (%2 o %3); no se cargó nada.");
    set_ui_text(
        txt_the_file_holds_more_units,
        "El archivo contiene más piezas u hojas de las que admite una optimización; no se ha cargado nada");
    // %1 is the name of an element type placed after "elementos", so it is not a count. The limit
    // itself is not shown to the user.
    set_ui_text(txt_the_file_holds_more_elements,
                "El archivo contiene más elementos %1 de los que admite el programa; no se ha cargado nada");
    set_ui_text(txt_the_file_holds_more_rows,
                "El archivo contiene más filas de las que admite una lista; no se ha cargado nada");
    set_ui_text(txt_the_fractional_values_must_be, "Los valores fraccionarios deben redondearse a:");
    set_ui_text(txt_the_left_and_right_margins,
                "Los márgenes izquierdo y derecho no dejan espacio para las etiquetas.");
    set_ui_text(txt_the_length_of_the_cut, "La longitud del corte");
    set_ui_text(txt_the_line_is_longer_than, "la línea tiene más de %1 caracteres");
    // %1 is what the byte order mark claims and %2 what was really used. It concerns a single
    // line, so other lines of the same file may have been read as %1.
    set_ui_text(
        txt_the_line_is_not_utf8,
        "la línea no está en %1, como indica la marca de orden de bytes del archivo; se leyó como %2");
    // %1 names the list and %2 the most rows it may have. The limit comes from the file, so the
    // list is kept from growing beyond what could be saved.
    set_ui_text(
        txt_the_list_would_hold_more_rows,
        "%1: la lista tendría más de %2 filas, más de las que admite su archivo; no se ha cambiado nada.");
    // %1 stands twice, once as the file that cannot be made and once as the file to remove, and
    // both have to be filled with the same name. The last literal begins after "%1 e", where "e"
    // replaces "y" because "inicie" starts with an i sound.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "El programa no puede crear su archivo de bloqueo %1: %2. Sin el bloqueo, una segunda copia "
                "del programa podría deshacer los cambios de esta, así que el programa termina. Elimine %1 e "
                "inicie el programa de nuevo.");
    set_ui_text(txt_the_margin_of_the_label_leaves,
                "El margen de la etiqueta no deja espacio para su texto.");
    set_ui_text(txt_the_number_is_too_big,
                "¡El número es demasiado grande o tiene demasiados dígitos después del separador decimal!");
    set_ui_text(txt_the_number_of_columns_must, "El número de columnas debe estar entre %1 y %2.");
    set_ui_text(txt_the_number_of_rows_must, "El número de filas debe estar entre %1 y %2.");
    // Takes a reason without a full stop: "La optimización no puede continuar: el tamaño es
    // negativo."
    set_ui_text(txt_the_optimization_cannot_go_on, "La optimización no puede continuar: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "el contorno tiene demasiados vértices");
    set_ui_text(txt_the_parts_could_not_be_saved, "No se pudieron guardar las piezas:");
    set_ui_text(txt_the_parts_file_does_not_read, "El archivo de piezas %1 no se puede leer.");
    set_ui_text(txt_the_parts_have_been_changed, "Las piezas han cambiado. ¿Desea guardarlas?");
    set_ui_text(
        txt_the_parts_list_is_empty,
        "La lista de piezas está vacía. Guardarla dejaría %1 sin sus %2 piezas. ¿Guardar la lista vacía?");
    // %1 is the file that was named, and %2 and %3 are the two accepted kinds. "Ni" before %3
    // continues the negation, so a single accepted kind would need another sentence.
    set_ui_text(txt_the_parts_were_not_saved, "Las piezas no se guardaron: %1 no es un archivo %2 ni %3.");
    set_ui_text(txt_the_piece_does_not_fit, "La pieza no cabe en esta zona libre.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Este plan ya se ha registrado, por lo que no se puede aceptar de nuevo.");
    set_ui_text(txt_the_plan_would_hold_more, "El plan tendría más piezas, cortes o retales de los que "
                                              "admite un archivo de proyecto; no se ha insertado nada.");
    set_ui_text(txt_the_program_is_already_running,
                "El programa ya se está ejecutando. Use la ventana que está abierta.");
    set_ui_text(txt_the_project_could_not_be_saved, "No se pudo guardar el proyecto:");
    set_ui_text(txt_the_quantity_is_negative, "la cantidad es negativa");
    set_ui_text(txt_the_range_for_scrap, "El rango para la chatarra");
    set_ui_text(txt_the_setting_is_negative, "el ajuste es negativo o no es un número");
    // The limit %1 applies to the pieces of all sheets counted one by one. A group of 40 sheets
    // with 30 pieces each stands for 1200 pieces, although the grouped plan holds the 30 just
    // once.
    set_ui_text(txt_the_sheets_stay_grouped, "Los tableros siguen agrupados: uno a uno tendrían más de %1 "
                                             "piezas, más de las que produce una optimización.");
    // The second limit is set by the project file and counts cuts or remnants, so a plan may stay
    // grouped even though its pieces are few enough.
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Los tableros siguen agrupados: uno a uno tendrían más de %1 cortes o retales, más de los "
                "que admite un archivo de proyecto.");
    // The third limit is memory, and it counts texts as well as pieces, cuts and remnants. %1 is
    // in megabytes because "MB" is part of the literal.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Los tableros siguen agrupados: uno a uno, sus piezas, cortes, retales y textos ocuparían "
                "más de %1 MB de memoria.");
    set_ui_text(txt_the_size_is_negative, "el tamaño es negativo");
    set_ui_text(txt_the_size_is_not_a_number, "el tamaño no es un número");
    set_ui_text(txt_the_size_is_too_small, "el tamaño es demasiado pequeño para cortarlo");
    set_ui_text(txt_the_stock_could_not_be_saved, "No se pudo guardar el stock:");
    // The colon is followed by the reason. The stock itself is on disk, so the user loses no data
    // by going on.
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "El stock se guardó, pero no se pudo escribir su copia de seguridad:");
    set_ui_text(txt_the_top_and_bottom_margins,
                "Los márgenes superior e inferior no dejan espacio para las etiquetas.");
    set_ui_text(txt_the_width_is_missing, "falta el ancho");
    // "Decimoquinta" is written out, so columns from the sixteenth on are the ones lost. A change
    // of that limit has to be carried into this word by hand, and %2 gives the rows that use those
    // columns.
    set_ui_text(txt_the_xml_file_would_not_keep, "El archivo %1 no conservaría las columnas posteriores a la "
                                                 "decimoquinta; filas que las contienen: %2.");
    set_ui_text(txt_there_is_no_such_file, "ese archivo no existe");
    set_ui_text(
        txt_the_stock_does_not_hold_the_sheets,
        "La lista de stock no contiene todas las hojas de este plan, por lo que no se puede aceptar.");
    set_ui_text(txt_there_is_not_enough_memory, "no hay memoria suficiente");
    set_ui_text(txt_thickness, "Grosor");
    set_ui_text(txt_title, "Título");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolerancia para los cantos");
    set_ui_text(txt_tolerance_for_height, "Tolerancia para la altura");
    // %1 to %2 is the range of a count and %3 the most one optimization takes: with 900, 1200 and
    // 1000 it reads "900 hasta 1200, como máximo 1000".
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Demasiadas piezas y hojas para una optimización: %1 hasta %2, como máximo %3.");
    set_ui_text(txt_top, "Arriba");
    set_ui_text(txt_total_used_area, "Área total utilizada");
    // %1 is the length limit for editing in place. "Lo sustituye" warns that typing on the cell
    // replaces the whole long text.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Este texto es demasiado largo para editarlo en su celda (más de %1 caracteres). Se "
                "conserva tal cual; un texto escrito sobre la celda lo sustituye.");
    // The characters = and | are input, not decoration, and have to stay exactly as the cell
    // expects them; the space clears the direction.
    set_ui_text(txt_type_a_texture_direction,
                "Escriba = o | para una dirección de la veta, o un espacio para ninguna.");
    set_ui_text(txt_trim, "Refilar");
    set_ui_text(txt_undo_accept, "Deshacer aceptar");
    set_ui_text(txt_updates, "Actualizaciones");
    set_ui_text(txt_use_it, "Utilícelo");
    // %1 is the name of the option, which stays first so that "sin marcar" reads as its state.
    set_ui_text(txt_use_it_not_ticked, "%1 sin marcar");
    set_ui_text(txt_utilized_parts, "Piezas utilizadas");
    set_ui_text(txt_utilized_sheets, "Hojas utilizadas");
    set_ui_text(txt_value, "Valor");
    set_ui_text(txt_value_must_be_greater_than, "El valor debe ser mayor que cero");
    // Here %1 is the name of the file format, while the Slovenian sentence places it after a
    // preposition. The six kinds listed in the parenthesis are the same in both languages and have
    // to be changed together.
    set_ui_text(txt_values_without_a_csv_column, "Valores sin columna %1 (contorno, ángulos de inglete, paso "
                                                 "de giro, simetría, grosor del canto, identificador)");
    // "No se guardó" has no gender, so any name fits %1; the reason in %2 follows in lower case.
    set_ui_text(txt_was_not_saved, "%1 no se guardó: %2");
    set_ui_text(txt_what_should_i_print, "Qué debo imprimir");
    set_ui_text(txt_width, "Ancho");
    set_ui_text(txt_writing_failed, "la escritura falló:");
    set_ui_text(txt_you_already_have_the_latest, "¡Ya tiene instalada la versión más reciente!");
    // The pair of exclamation marks encloses the whole sentence even though the literal has a line
    // of its own; both marks have to stay inside the quotes.
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "¡No puede mezclar valores fraccionarios con valores reales!");
}
