/*
 * Supplies the Portuguese wording of the user interface: button and column captions, questions,
 * error reasons and longer notices. It runs as one straight list of set_ui_text calls, each
 * pairing a txt_ key with a string literal, and no call depends on the result of another. Many
 * texts carry numbered markers such as %1 and %2, which are handed over unfilled. Others are
 * lower-case clauses or end in a colon, so that they read on into further text.
 */
#include "texts/ui_texts.h"

// The calls run roughly in alphabetical order of the key, not of the Portuguese text, so look a
// text up by its key. The accented letters sit directly in narrow string literals, so the bytes
// passed on depend on the encoding the compiler reads and writes; saving the source in another
// encoding would change them.
void fill_ui_texts_portuguese()
{
    set_ui_text(txt_2_panels, "2 painéis");
    // The limit comes in through %1 instead of being written in the sentence, so a changed limit
    // needs no new translation. It tells the user that the text was refused, unlike
    // txt_too_long_to_edit_in_its_cell, where the existing text is kept.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "O editor de uma célula comporta no máximo %1 caracteres: o texto não foi aceito.");
    // A lower-case start and no full stop let this clause stand inside a longer sentence, for
    // example in parentheses or after a colon. The other lower-case reasons below follow the same
    // form; a capital or a full stop would show up in mid-sentence.
    set_ui_text(txt_a_section_of_it_does_not_read, "uma das suas secções não pode ser lida");
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Um texto que seria lido de outra forma (um carácter de controlo, ou bytes que não são %1)");
    // One wording covers two cases, a negative trim and one that is not a number, so it must stay
    // true for both.
    set_ui_text(txt_a_trim_is_negative, "um corte de margem é negativo ou não é um número");
    set_ui_text(txt_about, "Sobre");
    set_ui_text(txt_accept, "Aceitar");
    set_ui_text(txt_adhesive_labels, "Etiquetas adesivas");
    set_ui_text(txt_all_discarded_scrap, "Toda a sucata descartada");
    set_ui_text(txt_all_reused_scrap, "Toda a sucata reutilizada");
    set_ui_text(txt_an_internal_error_occurred, "ocorreu um erro interno");
    set_ui_text(txt_an_optimization_parameter, "Um parâmetro de otimização");
    set_ui_text(txt_an_optimization_parameter_is_a, "Um parâmetro de otimização é um número real.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "Um parâmetro de otimização é um número fracionário.");
    set_ui_text(txt_area_of_utilized_parts, "Área das peças utilizadas");
    set_ui_text(txt_area_of_utilized_sheets, "Área das folhas utilizadas");
    set_ui_text(txt_as_it_is, "Como está");
    set_ui_text(txt_ascending, "Crescente");
    set_ui_text(txt_automatic, "Automático");
    set_ui_text(txt_bottom, "Fundo");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Não é possível ligar à Internet! Visite o nosso site a partir de um navegador.");
    // Ends in a colon and has no marker, so whatever is named after it has to be added outside
    // this text.
    set_ui_text(txt_cannot_create_file, "Não é possível criar o ficheiro:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "As células à direita da última coluna da tabela não foram coladas: %1");
    set_ui_text(txt_change_cut_direction, "Alterar a direção do corte");
    set_ui_text(txt_clear, "Limpar");
    // Adjacent literals are joined with nothing between them, so the space that closes the first
    // piece is needed: without it the text would read "asconfigurações". The closing questions
    // differ in what failed; here the stock is saved, but its backup and the settings are not.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "O armazém foi guardado, mas não foi possível gravar a sua cópia de segurança nem as "
                "configurações. Fechar o programa sem elas?");
    // Only the backup failed in this case. The text says first that the stock itself was saved, so
    // that the user does not take the question for a loss of stock data.
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "O armazém foi guardado, mas não foi possível gravar a sua cópia de segurança. Fechar o "
                "programa sem a cópia de segurança?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Não foi possível guardar as configurações. Fechar o programa sem as guardar?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Não foi possível guardar o armazém. Fechar o programa sem guardar o armazém?");
    // Both the stock and the settings are unsaved here, and the plural "os" at the end refers to
    // the two together. The two questions before it each name just one of them.
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Não foi possível guardar o armazém nem as configurações. Fechar o programa sem os guardar?");
    set_ui_text(txt_color, "Cor");
    set_ui_text(txt_columns, "Colunas");
    set_ui_text(
        txt_control_characters_were_replaced,
        "os caracteres de controlo, que os ficheiros não podem conter, foram substituídos por espaços");
    set_ui_text(txt_current_date, "Data atual");
    set_ui_text(txt_current_version, "Versão atual");
    set_ui_text(txt_custom_message, "Mensagem personalizada");
    set_ui_text(txt_customer, "Cliente");
    set_ui_text(txt_customer_name, "Nome do cliente");
    set_ui_text(txt_cut_thickness, "Espessura do corte");
    set_ui_text(txt_cuts, "Cortes");
    set_ui_text(txt_delete, "Eliminar");
    set_ui_text(txt_delete_piece, "Eliminar peça");
    set_ui_text(txt_delete_row, "Eliminar linha");
    set_ui_text(txt_descending, "Decrescente");
    set_ui_text(txt_direction, "Direção");
    set_ui_text(txt_disposed_scrap, "Sucata descartada");
    set_ui_text(txt_do_you_want_to_delete, "Deseja eliminar os dados?");
    set_ui_text(txt_do_you_want_to_save, "Deseja guardar as peças?");
    set_ui_text(txt_download, "Transferir");
    set_ui_text(txt_drawing, "Desenho");
    set_ui_text(txt_edge_bands, "Fitas de orla");
    set_ui_text(txt_export, "Exportar");
    set_ui_text(txt_export_all_diagrams, "Exportar todos os diagramas");
    set_ui_text(txt_export_all_to_a_single, "Exportar tudo para um único ficheiro");
    set_ui_text(txt_export_options, "Opções de exportação");
    // The second sentence spells out what answering "Não" does: nothing is written. It has to
    // agree with the action taken on that answer.
    set_ui_text(txt_export_all_the_same, "Exportar mesmo assim? Com Não, nada é escrito.");
    // %1 is the expected count, %2 the detail in parentheses and %3 the count found. With 5 and 3
    // as the counts it reads "5 campos esperados (...), 3 encontrados".
    set_ui_text(txt_fields_expected, "%1 campos esperados (%2), %3 encontrados");
    set_ui_text(txt_grinding, "Retificação");
    set_ui_text(txt_group_identical_sheets, "Agrupar folhas idênticas");
    set_ui_text(txt_insert_piece, "Inserir peça");
    set_ui_text(txt_interface, "Interface");
    set_ui_text(txt_interface_settings, "Configurações da interface");
    set_ui_text(txt_invalid_number, "Número inválido");
    set_ui_text(txt_is_not_a_project, "%1 não é um projeto:");
    set_ui_text(txt_it_cannot_be_planned, "não pode ser planeado");
    set_ui_text(txt_it_holds_no, "não contém %1");
    set_ui_text(txt_it_holds_no_rows, "não contém linhas");
    set_ui_text(txt_it_is_a_device, "é um dispositivo");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "é um ficheiro que não tem permissão para abrir");
    set_ui_text(txt_it_is_a_folder_not_a_file, "é uma pasta, não um ficheiro");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "é uma pasta que não está vazia");
    set_ui_text(txt_it_is_a_named_pipe, "é um pipe com nome");
    set_ui_text(txt_it_is_a_socket, "é um socket");
    set_ui_text(txt_it_is_a_symbolic_link, "é uma ligação simbólica");
    // Narrower than txt_it_is_a_file_that_you_may_not_open: it adds that the file belongs to
    // another user, so the two reasons are not interchangeable.
    set_ui_text(txt_it_is_another_users_file,
                "é um ficheiro de outro utilizador, que não tem permissão para abrir");
    set_ui_text(txt_it_is_not_a_regular_file, "não é um ficheiro normal");
    set_ui_text(txt_it_keeps_being_replaced, "está sempre a ser substituído");
    // Concerns writing, whereas the two permission reasons above concern opening.
    set_ui_text(txt_it_is_read_only, "é só de leitura: as suas permissões não lhe permitem escrevê-lo");
    set_ui_text(txt_its_content_could_not_be_written, "não foi possível escrever o seu conteúdo");
    set_ui_text(txt_its_link_cannot_be_followed, "a sua ligação não pode ser seguida");
    // The obstacle is not the user's own access: a file written in the place of the old one would
    // be unreadable to its owner.
    set_ui_text(txt_its_owner_could_not_read_it,
                "o seu proprietário não conseguiria ler o ficheiro escrito no seu lugar");
    set_ui_text(txt_label, "Etiqueta");
    set_ui_text(txt_labels, "Etiquetas");
    set_ui_text(txt_layer_s_name, "Nome da camada");
    set_ui_text(txt_left, "Esquerda");
    set_ui_text(txt_length, "Comprimento");
    // Joins a file and a line number into one reference: "a.csv" and 12 give "a.csv, linha 12".
    set_ui_text(txt_line_of_file, "%1, linha %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Linhas do ficheiro que não foram lidas como peças (os seus números no ficheiro)");
    set_ui_text(txt_load_and_append, "Carregar e acrescentar");
    set_ui_text(txt_margins_for_paper, "Margens do papel");
    set_ui_text(txt_margins_of_the_label, "Margens da etiqueta");
    set_ui_text(txt_material, "Material");
    set_ui_text(txt_maximal_cut_length, "Comprimento máximo de corte");
    set_ui_text(txt_measurement_unit, "Unidade de medida");
    set_ui_text(txt_minimal_break_length, "Comprimento mínimo da tira restante");
    set_ui_text(txt_minimal_break_size, "Tamanho mínimo de quebra");
    set_ui_text(txt_minimal_useful_size, "Tamanho mínimo útil");
    set_ui_text(txt_move_piece, "Mover peça");
    set_ui_text(txt_name, "Nome");
    set_ui_text(txt_new_version, "Nova versão");
    set_ui_text(txt_no_temporary_file_beside_it, "não é possível criar um ficheiro temporário ao lado:");
    // Four literals make one message, and each but the last ends in a space that separates it from
    // the next. The possible causes are too little stock, pieces not enabled, differing materials
    // and wrong parameters.
    set_ui_text(txt_not_all_pieces_have_been,
                "Nem todas as peças foram otimizadas. Causas possíveis: Não há peças suficientes no armazém. "
                "As peças não estão ativadas para otimização. O material das peças e o do armazém são "
                "diferentes. Outros parâmetros foram definidos incorretamente.");
    set_ui_text(txt_not_an_xml_document, "não é um documento XML");
    // %1 counts the files that would be replaced, %2 those the export writes, and %3 lists them.
    // With 2 and 5 the parentheses read "2 dos 5 que escreve".
    set_ui_text(txt_numbered_files_exist,
                "Ficheiros que esta exportação substituiria (%1 dos %2 que escreve): %3.");
    // Here %2 is already the list, while in the text before it the list is %3 and %2 is a total.
    // Values passed in the order of the neighbouring text would land in the wrong places.
    set_ui_text(txt_numbered_files_remain,
                "Ficheiros numerados de uma exportação anterior que esta exportação deixaria ao lado dos "
                "seus, onde poderiam ser confundidos com chapas deste plano (%1): %2.");
    // Promises that every file stays as it was, so it suits only an export that changed nothing.
    // For a partial result there are txt_numbered_files_not_written and
    // txt_numbered_files_written.
    set_ui_text(txt_numbered_files_not_exported,
                "Nada foi exportado: não foi possível escrever um ficheiro desta exportação, e todos os "
                "ficheiros ficam como estavam:");
    // Describes a partial export: %1 of %2 files were not written, %3 lists them, and earlier
    // files of the same names are unchanged. txt_numbered_files_written has the same three markers
    // for the files that did get written.
    set_ui_text(txt_numbered_files_not_written,
                "Ficheiros desta exportação não escritos (%1 de %2), ficando os ficheiros anteriores com os "
                "mesmos nomes como estavam: %3.");
    // Has the two counts but no %3, and ends in a colon, so the details must follow outside the
    // text.
    set_ui_text(txt_numbered_files_refused,
                "Nada foi exportado: ficheiros desta exportação não podem ser escritos (%1 de %2):");
    set_ui_text(txt_numbered_files_written, "Ficheiros desta exportação escritos (%1 de %2): %3.");
    set_ui_text(txt_nothing_is_left_once,
                "não resta nada depois de retirar as fitas de orla ou os cortes de margem");
    set_ui_text(txt_nothing_was_optimized, "Nada foi otimizado.");
    set_ui_text(txt_number_of_pieces, "Número de peças");
    set_ui_text(txt_number_of_utilized_parts, "Número de peças utilizadas");
    set_ui_text(txt_only_rectangular_sheet_parts, "apenas peças retangulares de painel são planeadas");
    set_ui_text(txt_open, "Abrir");
    set_ui_text(txt_options, "Opções");
    set_ui_text(txt_other_statistics, "Outras estatísticas");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 peças que a grelha não mostra");
    set_ui_text(txt_pieces, "Pedaços");
    // The capitals are part of the literal, so this heading is a separate entry from the
    // mixed-case txt_pieces. txt_stock_title is written the same way.
    set_ui_text(txt_pieces_title, "PEÇAS");
    set_ui_text(txt_preview, "Pré-visualização");
    set_ui_text(txt_price, "Preço");
    set_ui_text(txt_print, "Imprimir");
    set_ui_text(txt_printing, "Impressão");
    set_ui_text(txt_priority, "Prioridade");
    set_ui_text(txt_project, "Projeto");
    set_ui_text(txt_quantity, "Quantidade");
    set_ui_text(txt_results, "Resultados");
    set_ui_text(txt_reused_waste, "Sucata reutilizada");
    set_ui_text(txt_right, "Direita");
    set_ui_text(txt_rotated, "Rodado");
    set_ui_text(txt_rotation, "Rotação");
    // Lower-case and singular, for use within a phrase, while txt_rows is the capitalised plural.
    set_ui_text(txt_row, "linha");
    set_ui_text(txt_rows, "Linhas");
    set_ui_text(txt_running_time, "tempo de execução");
    set_ui_text(txt_save, "Guardar");
    set_ui_text(txt_save_as, "Guardar como");
    set_ui_text(txt_save_everything, "Guardar tudo");
    // "Não" cancels here, since nothing is then written. In the next question "Não" still saves,
    // so the two must not be exchanged.
    set_ui_text(txt_save_it_in_utf8_instead,
                "Guardar antes o ficheiro em %1 com marca de ordem de bytes? Com Não, nada é escrito.");
    // Both answers save the parts: yes as a %1 file, "Não" in %2 all the same. Swapping the
    // markers would reverse what the user is told.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Guardar antes as peças num ficheiro %1? Não guarda-as em %2 mesmo assim.");
    set_ui_text(txt_scrap, "Sucatear");
    set_ui_text(txt_scrap_s_size, "Tamanho da sucata");
    set_ui_text(txt_settings, "Configurações");
    set_ui_text(txt_sheet, "Folha");
    set_ui_text(txt_sizes, "Tamanhos");
    set_ui_text(txt_sort, "Ordenar");
    set_ui_text(txt_statistics, "Estatísticas");
    set_ui_text(txt_stock_title, "ARMAZÉM");
    set_ui_text(txt_stopping, "A parar...");
    set_ui_text(txt_tables, "Tabelas");
    set_ui_text(txt_technical, "Técnico");
    set_ui_text(txt_texture, "Textura");
    set_ui_text(txt_texture_direction, "Direção da textura");
    // Same question and markers as txt_the_parts_list_is_empty, but it adds why the list is empty:
    // the accepted plan placed every part. %1 is what would be overwritten and %2 the number of
    // parts it would lose.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "A lista de peças está vazia (o plano aceite colocou todas as peças). Guardá-la deixaria %1 "
                "sem as suas %2 peças. Guardar a lista vazia?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, a página de códigos de %2, não tem nenhum byte para alguns caracteres das peças.");
    // Takes the column alone, as an empty field has no value to quote; the number errors that
    // follow also take the value as %2.
    set_ui_text(txt_the_column_is_empty, "%1 está vazio");
    // %1 is the column, %2 the text found and %3 the expected decimal separator. For example,
    // "Largura 12,5 não é um número escrito com . como separador decimal" names a comma where a
    // point was expected.
    set_ui_text(txt_the_column_is_not_a_number,
                "%1 %2 não é um número escrito com %3 como separador decimal");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 não é um número inteiro");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 é grande demais");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Não foi possível concluir o comando. Os seus dados foram mantidos; guarde o seu trabalho.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "Guardadas em %1, as peças destas linhas perderiam o que esse formato não consegue guardar:");
    // The two newlines set the question apart from the explanation by a blank line. %1 is the
    // format asked for, %2 the reason and %3 the format offered instead. A full stop already
    // follows %2, so the reason should not bring its own.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Guardado em %1, o ficheiro não voltaria a abrir: %2.\n\nGuardar antes as peças num ficheiro "
                "%3? Com Não, nada é escrito.");
    set_ui_text(txt_the_data_are_empty, "Os dados estão vazios!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "os campos não estão separados por %1, o separador que esta importação espera");
    set_ui_text(txt_the_file_already_exists_replace, "%1 já existe. Deseja substituí-lo?");
    set_ui_text(txt_the_file_could_not_be_replaced, "não foi possível substituir o ficheiro:");
    // %2 is why the file cannot be read and %3 why it could not be moved aside, so it stays in
    // place.
    set_ui_text(txt_the_file_does_not_read_and,
                "O ficheiro %1 não pode ser lido (%2) e não foi possível afastá-lo (%3). Fica como está.");
    // The counterpart for when moving the file aside succeeded: %3 is now the name it was kept
    // under, not a reason. The program then starts without it.
    set_ui_text(txt_the_file_does_not_read_it_was,
                "O ficheiro %1 não pode ser lido (%2). Foi guardado como %3 e o programa inicia sem ele.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "O ficheiro %1 não é um ficheiro de peças (%2 ou %3); nada foi carregado.");
    // The three load limits are told apart by what overflows: pieces or sheets here, elements
    // named by %1 in the next text, and list rows in the third. Each states that nothing was
    // loaded.
    set_ui_text(
        txt_the_file_holds_more_units,
        "O ficheiro contém mais peças ou folhas do que uma otimização pode receber; nada foi carregado");
    set_ui_text(txt_the_file_holds_more_elements,
                "O ficheiro contém mais elementos %1 do que o programa pode receber; nada foi carregado");
    set_ui_text(txt_the_file_holds_more_rows,
                "O ficheiro contém mais linhas do que uma lista pode receber; nada foi carregado");
    set_ui_text(txt_the_fractional_values_must_be, "Os valores fracionários devem ser arredondados a:");
    set_ui_text(txt_the_left_and_right_margins,
                "As margens esquerda e direita não deixam espaço para as etiquetas.");
    set_ui_text(txt_the_length_of_the_cut, "O comprimento do corte");
    set_ui_text(txt_the_line_is_longer_than, "a linha tem mais de %1 caracteres");
    // %1 is the encoding announced by the file's byte order mark and %2 the one the line was
    // actually read in.
    set_ui_text(
        txt_the_line_is_not_utf8,
        "a linha não está em %1, como indica a marca de ordem de bytes do ficheiro; foi lida como %2");
    // Begins with %1 and a colon, with the row limit as %2. It says that nothing was altered, so
    // it fits only where the list is left untouched.
    set_ui_text(
        txt_the_list_would_hold_more_rows,
        "%1: a lista teria mais de %2 linhas, mais do que o seu ficheiro pode receber; nada foi alterado.");
    // %1 occurs twice, first to name the lock file and then in the advice to remove it, so both
    // occurrences have to be filled. %2 gives the reason.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "O programa não consegue criar o seu ficheiro de bloqueio %1: %2. Sem o bloqueio, uma "
                "segunda cópia do programa poderia desfazer as alterações desta, por isso o programa "
                "termina. Remova %1 e inicie o programa novamente.");
    set_ui_text(txt_the_margin_of_the_label_leaves,
                "A margem da etiqueta não deixa espaço para o seu texto.");
    set_ui_text(txt_the_number_is_too_big,
                "O número é demasiado grande ou tem demasiados dígitos depois do separador decimal!");
    // %1 is the lower bound and %2 the upper: 1 and 10 give "entre 1 e 10". The text for rows uses
    // the same order.
    set_ui_text(txt_the_number_of_columns_must, "O número de colunas deve estar entre %1 e %2.");
    set_ui_text(txt_the_number_of_rows_must, "O número de linhas deve estar entre %1 e %2.");
    // The full stop comes after %1, which suits the lower-case reasons: with
    // txt_there_is_not_enough_memory it would end "não pode continuar: não há memória suficiente."
    set_ui_text(txt_the_optimization_cannot_go_on, "A otimização não pode continuar: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "o contorno tem vértices demais");
    set_ui_text(txt_the_parts_could_not_be_saved, "Não foi possível guardar as peças:");
    set_ui_text(txt_the_parts_file_does_not_read, "O ficheiro de peças %1 não pode ser lido.");
    set_ui_text(txt_the_parts_have_been_changed, "As peças foram alteradas. Deseja guardá-las?");
    set_ui_text(
        txt_the_parts_list_is_empty,
        "A lista de peças está vazia. Guardá-la deixaria %1 sem as suas %2 peças. Guardar a lista vazia?");
    set_ui_text(txt_the_parts_were_not_saved,
                "As peças não foram guardadas: %1 não é um ficheiro %2 nem %3.");
    set_ui_text(txt_the_piece_does_not_fit, "A peça não cabe nesta área livre.");
    // Refuses acceptance because the plan was booked before.
    // txt_the_stock_does_not_hold_the_sheets refuses it for another reason: the stock list does
    // not contain all of its sheets.
    set_ui_text(txt_the_plan_is_booked_already,
                "Este plano já foi registado, por isso não pode ser aceite novamente.");
    set_ui_text(txt_the_plan_would_hold_more, "O plano conteria mais peças, cortes ou sobras do que um "
                                              "ficheiro de projeto pode receber; nada foi inserido.");
    set_ui_text(txt_the_program_is_already_running,
                "O programa já está em execução. Use a janela que está aberta.");
    set_ui_text(txt_the_project_could_not_be_saved, "Não foi possível guardar o projeto:");
    set_ui_text(txt_the_quantity_is_negative, "a quantidade é negativa");
    set_ui_text(txt_the_range_for_scrap, "O intervalo para a sucata");
    set_ui_text(txt_the_setting_is_negative, "a definição é negativa ou não é um número");
    // Sheets stay grouped for one of three reasons, each with its own text: too many pieces here,
    // then too many cuts or offcuts, then too much memory. In each, %1 is the limit that listing
    // the sheets one by one would pass.
    set_ui_text(txt_the_sheets_stay_grouped, "As chapas ficam agrupadas: uma a uma conteriam mais de %1 "
                                             "peças, mais do que uma otimização produz.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "As chapas ficam agrupadas: uma a uma conteriam mais de %1 cortes ou sobras, mais do que um "
                "ficheiro de projeto pode receber.");
    // The unit is written into the text after the marker, so %1 has to be a number of megabytes,
    // not bytes.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "As chapas ficam agrupadas: uma a uma, as suas peças, cortes, sobras e textos ocupariam mais "
                "de %1 MB de memória.");
    // Size errors have one text for a negative value and another for one that is not a number,
    // unlike the setting and trim texts, which cover both cases at once.
    set_ui_text(txt_the_size_is_negative, "o tamanho é negativo");
    set_ui_text(txt_the_size_is_not_a_number, "o tamanho não é um número");
    set_ui_text(txt_the_size_is_too_small, "o tamanho é pequeno demais para cortar");
    set_ui_text(txt_the_stock_could_not_be_saved, "Não foi possível guardar o armazém:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "O armazém foi guardado, mas não foi possível gravar a sua cópia de segurança:");
    set_ui_text(txt_the_top_and_bottom_margins,
                "As margens superior e inferior não deixam espaço para as etiquetas.");
    set_ui_text(txt_the_width_is_missing, "falta a largura");
    // The column limit is written out as a word, "décima quinta", and not passed in. If the number
    // of columns kept changes from fifteen, this sentence has to change with it. %2 lists the rows
    // affected.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "O ficheiro %1 não manteria as colunas depois da décima quinta; linhas que as contêm: %2.");
    set_ui_text(txt_there_is_no_such_file, "esse ficheiro não existe");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "A lista do armazém não contém todas as folhas deste plano, por isso não pode ser aceite.");
    set_ui_text(txt_there_is_not_enough_memory, "não há memória suficiente");
    set_ui_text(txt_thickness, "Espessura");
    set_ui_text(txt_title, "Título");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolerância para fitas de orla");
    set_ui_text(txt_tolerance_for_height, "Tolerância para a altura");
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Demasiadas peças e folhas para uma otimização: %1 até %2, no máximo %3.");
    set_ui_text(txt_top, "Topo");
    set_ui_text(txt_total_used_area, "Área total utilizada");
    // Tells the user that the long text is kept unchanged, but that typing over the cell replaces
    // it whole.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Este texto é longo demais para ser editado em sua célula (mais de %1 caracteres). Ele é "
                "mantido como está; um texto digitado sobre a célula o substitui.");
    // The signs = and | are the characters the user has to type, and a space means no direction.
    // They are input values, not wording, so a translation must leave them as they are.
    set_ui_text(txt_type_a_texture_direction,
                "Digite = ou | para uma direção da textura, ou um espaço para nenhuma.");
    set_ui_text(txt_trim, "Aparar");
    set_ui_text(txt_undo_accept, "Anular aceitação");
    set_ui_text(txt_updates, "Atualizações");
    set_ui_text(txt_use_it, "Use-o");
    set_ui_text(txt_use_it_not_ticked, "%1 não assinalado");
    set_ui_text(txt_utilized_parts, "Peças utilizadas");
    set_ui_text(txt_utilized_sheets, "Folhas utilizadas");
    set_ui_text(txt_value, "Valor");
    set_ui_text(txt_value_must_be_greater_than, "O valor deve ser maior que zero");
    // The parentheses name the values that have no column of their own: outline, mitre angles,
    // rotation step, mirroring, edge thickness and identifier. The list is fixed text, so it needs
    // updating whenever that set changes.
    set_ui_text(txt_values_without_a_csv_column,
                "Valores sem coluna %1 (contorno, ângulos de meia-esquadria, passo de rotação, espelhamento, "
                "espessura da orla, identificador)");
    // %1 is what was not saved and %2 the reason, which reads on after the colon without a full
    // stop.
    set_ui_text(txt_was_not_saved, "%1 não foi guardado: %2");
    set_ui_text(txt_what_should_i_print, "O que devo imprimir");
    set_ui_text(txt_width, "Largura");
    set_ui_text(txt_writing_failed, "a escrita falhou:");
    set_ui_text(txt_you_already_have_the_latest, "Já tem a versão mais recente instalada!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Não pode misturar valores fracionários com valores reais!");
}
