#include "texts/ui_texts.h"

void fill_ui_texts_italian()
{
    set_ui_text(txt_2_panels, "2 pannelli");
    set_ui_text(txt_about, "Informazioni su");
    set_ui_text(txt_accept, "Accetta");
    set_ui_text(txt_adhesive_labels, "Etichette adesive");
    set_ui_text(txt_all_discarded_scrap, "Tutti gli scarti rifiutati");
    set_ui_text(txt_all_reused_scrap, "Tutti gli scarti riciclati");
    set_ui_text(txt_an_optimization_parameter_is_a, "Un parametro di ottimizzazione e un numero reale.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "Un parametro di ottimizzazione e un numero frazionario.");
    set_ui_text(txt_area_of_utilized_parts, "Area di parti utilizzate");
    set_ui_text(txt_area_of_utilized_sheets, "Area di fogli usati");
    set_ui_text(txt_as_it_is, "Così com'è");
    set_ui_text(txt_ascending, "Ascendente");
    set_ui_text(txt_automatic, "Automatico");
    set_ui_text(txt_bottom, "Fondo");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Impossibile connettersi a Internet! Si prega di visitare il nostro sito Web da un browser.");
    set_ui_text(txt_change_cut_direction, "Cambiare la direzione");
    set_ui_text(txt_clear, "Cancella");
    set_ui_text(txt_color, "Colore");
    set_ui_text(txt_columns, "Colonne");
    set_ui_text(txt_current_date, "Data corrente");
    set_ui_text(txt_current_version, "Versione corrente");
    set_ui_text(txt_custom_message, "Messaggio personalizzato");
    set_ui_text(txt_customer, "Cliente");
    set_ui_text(txt_customer_name, "Nome cliente");
    set_ui_text(txt_cut_thickness, "Spessore di taglio");
    set_ui_text(txt_cuts, "Tagli");
    set_ui_text(txt_delete, "Cancella");
    set_ui_text(txt_delete_piece, "Elimina pezzo");
    set_ui_text(txt_delete_row, "Elimina riga");
    set_ui_text(txt_descending, "Discendente");
    set_ui_text(txt_direction, "Direzione");
    set_ui_text(txt_disposed_scrap, "Scarti smaltiti");
    set_ui_text(txt_do_you_want_to_delete, "Si desidera cancellare i dati?");
    set_ui_text(txt_do_you_want_to_save, "Vuoi salvare le parti?");
    set_ui_text(txt_download, "Scarica");
    set_ui_text(txt_drawing, "Disegni");
    set_ui_text(txt_edge_bands, "Fasce per i bordi");
    set_ui_text(txt_export, "Esportare");
    set_ui_text(txt_export_all_diagrams, "Esporta tutti i diagrammi");
    set_ui_text(txt_export_all_to_a_single, "Esporta tutto in un singolo file");
    set_ui_text(txt_export_options, "Opzioni di esportazione.");
    set_ui_text(txt_grinding, "Spessore di macinazione");
    set_ui_text(txt_group_identical_sheets, "Raggruppamento di fogli identici");
    set_ui_text(txt_insert_piece, "Inserisci pezzo");
    set_ui_text(txt_interface, "Interfaccia");
    set_ui_text(txt_interface_settings, "Impostazione interfaccia");
    set_ui_text(txt_invalid_number, "Numero non valido");
    set_ui_text(txt_label, "Etichetta");
    set_ui_text(txt_labels, "Etichette");
    set_ui_text(txt_layer_s_name, "Nome del livello");
    set_ui_text(txt_left, "Sinistra");
    set_ui_text(txt_length, "Lunghezza");
    set_ui_text(txt_load_and_append, "Carica ed accoda");
    set_ui_text(txt_margins_for_paper, "Margini per la carta");
    set_ui_text(txt_margins_of_the_label, "Margini dell'etichetta");
    set_ui_text(txt_material, "Materiale");
    set_ui_text(txt_maximal_cut_length, "Lunghezza massima di taglio");
    set_ui_text(txt_measurement_unit, "Unità di misura");
    set_ui_text(txt_minimal_break_size, "Minima dimensione di rottura");
    set_ui_text(txt_minimal_useful_size, "Minima dimensione utile");
    set_ui_text(txt_move_piece, "Sposta pezzo.");
    set_ui_text(txt_name, "Nome");
    set_ui_text(txt_new_version, "Nuova versione");
    set_ui_text(txt_not_all_pieces_have_been,
                "Non tutti i pezzi sono stati ottimizzati. Possibili cause: Non ci sono abbastanza pezzi in "
                "magazzino; i pezzi non sono utilizzati per l'ottimizzazione; Materiali della richiesta e "
                "del magazzino non corrispondono; Altri parametri sono stati impostati in modo errato.");
    set_ui_text(txt_number_of_pieces, "Numero di pezzi");
    set_ui_text(txt_number_of_utilized_parts, "Numero di pezzi utilizzati.");
    set_ui_text(txt_open, "Carica");
    set_ui_text(txt_options, "Opzioni");
    set_ui_text(txt_other_statistics, "Altre statistiche");
    set_ui_text(txt_pieces, "Pezzi");
    set_ui_text(txt_pieces_title, "PEZZI");
    set_ui_text(txt_preview, "Anteprima");
    set_ui_text(txt_price, "Prezzo");
    set_ui_text(txt_print, "Stampa");
    set_ui_text(txt_printing, "Stampa");
    set_ui_text(txt_priority, "Priorita");
    set_ui_text(txt_project, "Progetto");
    set_ui_text(txt_quantity, "Quantita");
    set_ui_text(txt_results, "Risultati");
    set_ui_text(txt_reused_waste, "Scarti riutilizzati");
    set_ui_text(txt_right, "Destra");
    set_ui_text(txt_rotated, "Ruotata");
    set_ui_text(txt_rotation, "Rotazione");
    set_ui_text(txt_row, "riga");
    set_ui_text(txt_rows, "Righe");
    set_ui_text(txt_running_time, "tempo di esecuzione");
    set_ui_text(txt_save, "Salvare");
    set_ui_text(txt_save_as, "Salva con nome");
    set_ui_text(txt_save_everything, "Salva tutto");
    set_ui_text(txt_scrap, "Scarto");
    set_ui_text(txt_scrap_s_size, "Dimensioni dello scarto");
    set_ui_text(txt_settings, "Impostazioni");
    set_ui_text(txt_sheet, "Foglio");
    set_ui_text(txt_sizes, "Dimensioni");
    set_ui_text(txt_sort, "Ordinare");
    set_ui_text(txt_statistics, "Statistica");
    set_ui_text(txt_stock_title, "Stock");
    set_ui_text(txt_tables, "Tabelle");
    set_ui_text(txt_technical, "Tecniche");
    set_ui_text(txt_texture, "Fibra");
    set_ui_text(txt_texture_direction, "Direzione della fibra");
    set_ui_text(txt_the_data_are_empty, "Dati assenti!");
    set_ui_text(txt_the_file_holds_more_units,
                "Il file contiene più pezzi o fogli di quanti una ottimizzazione ne possa accettare; non è "
                "stato caricato nulla");
    set_ui_text(txt_the_fractional_values_must_be, "I valori frazionari deve essere arrotondato a:");
    set_ui_text(txt_the_length_of_the_cut, "La lunghezza del taglio");
    set_ui_text(txt_the_number_is_too_big,
                "Il numero è troppo grande o ha troppe cifre dopo il separatore decimale!");
    set_ui_text(txt_the_parts_have_been_changed, "La richiesta e stata modificata. Vuoi salvare?");
    set_ui_text(txt_the_range_for_scrap, "Limiti per gli scarti");
    set_ui_text(txt_thickness, "Spessore");
    set_ui_text(txt_title, "Titolo");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolleranza per bordatura");
    set_ui_text(txt_tolerance_for_height, "Tolleranza per l'altezza");
    set_ui_text(txt_top, "Sopra");
    set_ui_text(txt_total_used_area, "Superficie totale utilizzato");
    set_ui_text(txt_trim, "Rifilare");
    set_ui_text(txt_undo_accept, "Annulla Accetta");
    set_ui_text(txt_updates, "Aggiornamenti");
    set_ui_text(txt_use_it, "Usalo");
    set_ui_text(txt_utilized_parts, "Parte utilizzata");
    set_ui_text(txt_utilized_sheets, "Fogli utilizzati");
    set_ui_text(txt_value, "Valore");
    set_ui_text(txt_value_must_be_greater_than, "Il valore deve essere maggiore di zero");
    set_ui_text(txt_what_should_i_print, "Cosa devo stampare");
    set_ui_text(txt_width, "Larghezza");
    set_ui_text(txt_you_already_have_the_latest, "Hai già installato l'ultima versione!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Non e possibile combinare i valori frazionari con valori reali!");
}
