/*
 * Supplies the French wording of the program's messages, labels and questions. Control runs once
 * through a flat list of set_ui_text calls, each pairing a txt_ key with its text; no call uses
 * the result of another, and nothing is computed or kept here. Some texts stand alone, while
 * others are lower-case clauses without a full stop, worded to sit after a colon or inside
 * brackets in a longer message. The marks %1, %2 and %3 are places for values that are not known
 * yet, and their numbers agree with those in the German table, so a key means the same values in
 * both languages.
 */
#include "texts/ui_texts.h"

// There is no branch and no return value, so a caller cannot learn from this function that a key
// was left out. When a key is added, add it to the German table too, since both now list the same
// keys in the same order.
void fill_ui_texts_french()
{
    set_ui_text(txt_2_panels, "2 panneaux");
    // %1 is the limit in characters; with 500 it reads "contient au plus 500 caractères". The
    // second half matters as much as the limit: it tells the user that the text was refused, not
    // cut to fit.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "L'éditeur d'une cellule contient au plus %1 caractères : le texte n'a pas été pris.");
    // A reason, not a full sentence: it starts in lower case and has no full stop, so it fits a
    // place such as the brackets in "est illisible (%2)". A capital or a full stop added here
    // would end up in the middle of that sentence.
    set_ui_text(txt_a_section_of_it_does_not_read, "une de ses sections est illisible");
    // %1 follows "de l'" directly, so the wording only works for a name that begins with a vowel
    // sound, as in "de l'UTF-8". The compiler joins the two literals with nothing between them;
    // the space after "pas" is what keeps the words apart.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Un texte qui serait relu autrement (un caractère de contrôle, ou des octets qui ne sont pas "
                "de l'%1)");
    // One text covers two failures, a value below zero and a value that is not a number, so the
    // message alone does not tell which of them occurred.
    set_ui_text(txt_a_trim_is_negative, "une coupe de bord est négative ou n'est pas un nombre");
    set_ui_text(txt_about, "A propos de...");
    set_ui_text(txt_accept, "Accepter");
    set_ui_text(txt_adhesive_labels, "Etiquettes adhésives");
    set_ui_text(txt_all_discarded_scrap, "Tous les rebuts jetés");
    set_ui_text(txt_all_reused_scrap, "Tous les déchets recyclés");
    set_ui_text(txt_an_internal_error_occurred, "une erreur interne s'est produite");
    set_ui_text(txt_an_optimization_parameter, "Un paramètre d'optimisation");
    set_ui_text(txt_an_optimization_parameter_is_a, "L'un des paramètres d'optimisation est un nombre réel");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "L'un des paramètres d'optimisation est un nombre fractionnaire");
    set_ui_text(txt_area_of_utilized_parts, "Superficie des pièces utilisées");
    set_ui_text(txt_area_of_utilized_sheets, "Superficie des feuilles utilisées");
    set_ui_text(txt_as_it_is, "Tel quel");
    set_ui_text(txt_ascending, "Ascendante");
    set_ui_text(txt_automatic, "Automatique");
    set_ui_text(txt_bottom, "Fond");
    set_ui_text(
        txt_cannot_connect_to_the_internet,
        "Impossible de se connecter à Internet! Veuillez visiter notre site Web à partir d'un navigateur.");
    // The text stops at a colon and has no % mark, so whatever completes it has to be put after
    // it. French sets a space before the colon, which belongs to the text and is not a stray
    // blank.
    set_ui_text(txt_cannot_create_file, "Impossible de créer le fichier :");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Les cellules à droite de la dernière colonne du tableau n'ont pas été collées : %1");
    set_ui_text(txt_change_cut_direction, "Changez la direction");
    set_ui_text(txt_clear, "Effacer");
    // The five closing questions differ by what could not be written. If the stock was saved but
    // its backup copy and the settings both failed, this is the matching one; if only the backup
    // failed, it is the next. The opening words, that the stock was saved, must stay, because they
    // tell the user that closing does not lose the stock.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Le stock a été enregistré, mais sa copie de sauvegarde et les paramètres n'ont pas pu être "
                "écrits. Fermer le programme sans eux ?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Le stock a été enregistré, mais sa copie de sauvegarde n'a pas pu être écrite. Fermer le "
                "programme sans la copie de sauvegarde ?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Les paramètres n'ont pas pu être enregistrés. Fermer le programme sans les enregistrer ?");
    // Here the stock itself was not written, so closing loses its changes. The wording has to stay
    // clearly apart from the questions that report only a missing backup copy, since the answer
    // costs the user much more.
    set_ui_text(txt_close_without_saving_the_stock,
                "Le stock n'a pas pu être enregistré. Fermer le programme sans enregistrer le stock ?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Le stock et les paramètres n'ont pas pu être enregistrés. Fermer le programme sans les "
                "enregistrer ?");
    set_ui_text(txt_color, "Couleur");
    set_ui_text(txt_columns, "Colonnes");
    set_ui_text(
        txt_control_characters_were_replaced,
        "les caractères de contrôle, qu'un fichier ne peut pas contenir, ont été remplacés par des espaces");
    set_ui_text(txt_current_date, "Date courante");
    set_ui_text(txt_current_version, "Version actuelle");
    set_ui_text(txt_custom_message, "Message personnalisé");
    set_ui_text(txt_customer, "Client");
    set_ui_text(txt_customer_name, "Nom du client");
    set_ui_text(txt_cut_thickness, "Epaisseurs de coupe");
    set_ui_text(txt_cuts, "Coupes");
    set_ui_text(txt_delete, "Supprimer");
    set_ui_text(txt_delete_piece, "Supprimer pièce");
    set_ui_text(txt_delete_row, "supprimer ligne");
    set_ui_text(txt_descending, "Descendante");
    set_ui_text(txt_direction, "Direction");
    set_ui_text(txt_disposed_scrap, "Déchets éliminés");
    set_ui_text(txt_do_you_want_to_delete, "Souhaitez-vous supprimer les données ?");
    set_ui_text(txt_do_you_want_to_save, "Voulez-vous enregistrer les pièces ?");
    set_ui_text(txt_download, "Télécharger");
    set_ui_text(txt_drawing, "dessins");
    set_ui_text(txt_edge_bands, "Types de bords de chant");
    set_ui_text(txt_export, "Exporter");
    set_ui_text(txt_export_all_diagrams, "Exporter tous les diagrammes");
    set_ui_text(txt_export_all_to_a_single, "Tout exporter dans un seul fichier");
    set_ui_text(txt_export_options, "Options d'exportation");
    // The last sentence explains the No answer, so it is a promise about behaviour: it stays true
    // only while No leaves the disk untouched.
    set_ui_text(txt_export_all_the_same, "Exporter quand même ? Non n'écrit rien.");
    // %1 is the expected count, %2 a detail about it in brackets, and %3 the count found. With 5
    // and 3 for the counts it reads "5 champs attendus (...), 3 trouvés"; swapping %1 and %3 would
    // still look right but state the opposite.
    set_ui_text(txt_fields_expected, "%1 champs attendus (%2), %3 trouvés");
    set_ui_text(txt_grinding, "Epaisseur de broyage");
    set_ui_text(txt_group_identical_sheets, "Regroupement des feuilles identiques");
    set_ui_text(txt_insert_piece, "Insérer une pièce");
    set_ui_text(txt_interface, "Interface");
    set_ui_text(txt_interface_settings, "Réglages de l'interface");
    set_ui_text(txt_invalid_number, "Nombre invalide");
    // Ends at a colon so that a reason can follow, for instance "il ne contient aucune ligne". The
    // reason brings its own subject, which is why those clauses begin with a pronoun.
    set_ui_text(txt_is_not_a_project, "%1 n'est pas un projet :");
    // The pronoun is feminine because the subject is "la pièce". The clauses about files use "il"
    // for "le fichier", so the two groups cannot be exchanged freely.
    set_ui_text(txt_it_cannot_be_planned, "elle ne peut pas être planifiée");
    set_ui_text(txt_it_holds_no, "il ne contient pas de %1");
    set_ui_text(txt_it_holds_no_rows, "il ne contient aucune ligne");
    // The clauses from here to the ordinary-file one name the kind of thing found at a path. They
    // open with "c'est" or "ce n'est pas", which agree with any noun, so they can follow a message
    // whatever its subject is.
    set_ui_text(txt_it_is_a_device, "c'est un périphérique");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open,
                "c'est un fichier que vous n'avez pas le droit d'ouvrir");
    set_ui_text(txt_it_is_a_folder_not_a_file, "c'est un dossier, pas un fichier");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "c'est un dossier qui n'est pas vide");
    set_ui_text(txt_it_is_a_named_pipe, "c'est un tube nommé");
    set_ui_text(txt_it_is_a_socket, "c'est un socket");
    set_ui_text(txt_it_is_a_symbolic_link, "c'est un lien symbolique");
    set_ui_text(txt_it_is_another_users_file,
                "c'est un fichier d'un autre utilisateur, que vous n'avez pas le droit d'ouvrir");
    set_ui_text(txt_it_is_not_a_regular_file, "ce n'est pas un fichier ordinaire");
    set_ui_text(txt_it_keeps_being_replaced, "il est sans cesse remplacé");
    // "il" and "ses" refer to a masculine noun such as "le fichier". If an outer message were
    // reworded around a feminine noun, the clauses in this group would no longer agree with it.
    set_ui_text(txt_it_is_read_only,
                "il est en lecture seule : ses autorisations ne vous permettent pas d'y écrire");
    set_ui_text(txt_its_content_could_not_be_written, "son contenu n'a pas pu être écrit");
    set_ui_text(txt_its_link_cannot_be_followed, "son lien ne peut pas être suivi");
    // The reason concerns the result and not the present file: the new file written in its place
    // would be one that its owner could not read.
    set_ui_text(txt_its_owner_could_not_read_it,
                "son propriétaire ne pourrait pas lire le fichier écrit à sa place");
    set_ui_text(txt_label, "Étiquette");
    set_ui_text(txt_labels, "Étiquettes");
    set_ui_text(txt_layer_s_name, "Nom du calque");
    set_ui_text(txt_left, "Gauche");
    set_ui_text(txt_length, "Longueur");
    // Joins a file and a position in it; "pieces.csv" and 12 give "pieces.csv, ligne 12".
    set_ui_text(txt_line_of_file, "%1, ligne %2");
    set_ui_text(
        txt_lines_that_did_not_read_as_parts,
        "Lignes du fichier qui n'ont pas pu être lues comme des pièces (leurs numéros dans le fichier)");
    set_ui_text(txt_load_and_append, "Charger et ajouter");
    set_ui_text(txt_margins_for_paper, "Marges pour le papier");
    set_ui_text(txt_margins_of_the_label, "Marges de l'étiquette");
    set_ui_text(txt_material, "Matière");
    set_ui_text(txt_maximal_cut_length, "Longueur de coupe maximale");
    set_ui_text(txt_measurement_unit, "Unité de mesure");
    set_ui_text(txt_minimal_break_length, "Longueur minimale de la chute");
    set_ui_text(txt_minimal_break_size, "Taille minimale de rupture");
    set_ui_text(txt_minimal_useful_size, "Taille minimale utile");
    set_ui_text(txt_move_piece, "Déplacez pièce.");
    set_ui_text(txt_name, "Nom");
    set_ui_text(txt_new_version, "Nouvelle version");
    set_ui_text(txt_no_temporary_file_beside_it, "pas de fichier temporaire possible à côté :");
    // Four literals become one string. The first three end in a space, and without it the last
    // word of one would run into the first word of the next.
    set_ui_text(txt_not_all_pieces_have_been,
                "Toutes les pièces n'ont pas été optimisées. Causes possibles: il n'y a pas assez de pièces "
                "dans le stock; Les pièces ne sont pas activées; Le matériau des pièces et le stock sont "
                "différents; D'autres paramètres ont été mal réglés.");
    set_ui_text(txt_not_an_xml_document, "pas un document XML");
    // %1 counts the files that would be replaced, %2 the files the export writes, and %3 lists the
    // former. If 3 of 12 exist already, it reads "(3 des 12 qu'elle écrit)". %1 can therefore not
    // exceed %2.
    set_ui_text(txt_numbered_files_exist,
                "Fichiers que cette exportation remplacerait (%1 des %2 qu'elle écrit) : %3.");
    // The numbering differs from the neighbouring text: there is no total here, so %2 is the list
    // and %1 its count. These files are not touched by the export; the danger described is that
    // they get mistaken for sheets of the new plan.
    set_ui_text(txt_numbered_files_remain,
                "Fichiers numérotés d'une exportation précédente que cette exportation laisserait à côté des "
                "siens, où ils pourraient être pris pour des feuilles de ce plan (%1) : %2.");
    // Used for an attempt that failed ("n'a pas pu être écrit") and left the files as they were.
    // The refusal text further down says "ne peuvent pas être écrits" and gives counts, so the two
    // are not interchangeable.
    set_ui_text(txt_numbered_files_not_exported,
                "Rien n'a été exporté : un fichier de cette exportation n'a pas pu être écrit, et tous les "
                "fichiers restent tels quels :");
    // Counterpart of the text for files that were written; together they describe a partial
    // export. With 10 files of which 7 succeeded, this one reads "(3 sur 10)" and the other "(7
    // sur 10)". It also says that older files of the same names keep their content.
    set_ui_text(txt_numbered_files_not_written, "Fichiers de cette exportation non écrits (%1 sur %2), les "
                                                "fichiers antérieurs de même nom restant tels quels : %3.");
    set_ui_text(
        txt_numbered_files_refused,
        "Rien n'a été exporté : des fichiers de cette exportation ne peuvent pas être écrits (%1 sur %2) :");
    set_ui_text(txt_numbered_files_written, "Fichiers de cette exportation écrits (%1 sur %2) : %3.");
    // Names two possible causes, edge bands and trims. A part 30 wide that loses 15 on each side
    // has 30 - 30 = 0 left, which is the case described.
    set_ui_text(txt_nothing_is_left_once,
                "il ne reste rien une fois les bords de chant ou les coupes de bord retirés");
    set_ui_text(txt_nothing_was_optimized, "Rien n'a été optimisé.");
    set_ui_text(txt_number_of_pieces, "Nombre de pièces");
    set_ui_text(txt_number_of_utilized_parts, "Nombre de pièces utilisées");
    set_ui_text(txt_only_rectangular_sheet_parts,
                "seules les pièces rectangulaires en panneau sont planifiées");
    set_ui_text(txt_open, "Ouvrir");
    set_ui_text(txt_options, "Les options");
    set_ui_text(txt_other_statistics, "Autres statistiques");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 pièces que la grille n'affiche pas");
    set_ui_text(txt_pieces, "Pièces");
    set_ui_text(txt_pieces_title, "PIÈCES");
    set_ui_text(txt_preview, "Aperçu");
    set_ui_text(txt_price, "Prix");
    set_ui_text(txt_print, "Imprimer");
    set_ui_text(txt_printing, "Impression");
    set_ui_text(txt_priority, "Priorité");
    set_ui_text(txt_project, "projet");
    set_ui_text(txt_quantity, "Quantité");
    set_ui_text(txt_results, "Résultats");
    set_ui_text(txt_reused_waste, "Déchets réutilisés");
    set_ui_text(txt_right, "Droite");
    // Two keys share one French word here, while German has a separate word for each. Keep both
    // calls: merging the keys because the texts match would take that difference away from the
    // other language.
    set_ui_text(txt_rotated, "Rotation");
    set_ui_text(txt_rotation, "Rotation");
    set_ui_text(txt_row, "Ligne");
    set_ui_text(txt_rows, "Rangées");
    set_ui_text(txt_running_time, "Durée écoulée");
    set_ui_text(txt_save, "Enregistrer");
    set_ui_text(txt_save_as, "Enregistrer sous");
    set_ui_text(txt_save_everything, "Tout Enregistrer");
    set_ui_text(txt_save_it_in_utf8_instead,
                "Enregistrer plutôt le fichier en %1 avec une marque d'ordre des octets ? Non n'écrit rien.");
    // No does not mean the same as in the encoding question just above: there it writes nothing,
    // here it saves the parts anyway in the format %2. A user relies on this sentence to pick the
    // button, so keep it in step with the branch taken.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Enregistrer plutôt les pièces dans un fichier %1 ? Non les enregistre quand même en %2.");
    set_ui_text(txt_scrap, "Déchet");
    set_ui_text(txt_scrap_s_size, "Taille de la ferraille");
    set_ui_text(txt_settings, "Paramètres");
    set_ui_text(txt_sheet, "Feuille");
    set_ui_text(txt_sizes, "Tailles");
    set_ui_text(txt_sort, "Trier");
    set_ui_text(txt_statistics, "Statistiques");
    set_ui_text(txt_stock_title, "Stock");
    set_ui_text(txt_stopping, "Arrêt en cours...");
    // The space at the end is part of the value and separates it from whatever is placed after it.
    // Trimming it would change the text handed over.
    set_ui_text(txt_tables, "tableaux ");
    set_ui_text(txt_technical, "Technique");
    set_ui_text(txt_texture, "Texture");
    set_ui_text(txt_texture_direction, "Direction des fibres");
    // %1 is the file and %2 the number of parts it would lose: "laisserait pieces.xml sans ses 40
    // pièces". The bracket is what sets it apart from the plain empty-list question below, as it
    // explains why the list became empty.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "La liste des pièces est vide (le plan accepté a placé toutes les pièces). L'enregistrer "
                "laisserait %1 sans ses %2 pièces. Enregistrer la liste vide ?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, la page de codes de %2, n'a pas d'octet pour certains caractères des pièces.");
    set_ui_text(txt_the_column_is_empty, "%1 est vide");
    // In the column messages %1 names the column and %2 repeats the value found. Here %3 is the
    // decimal separator expected, so a length of 12.5 with a comma for %3 reads "Longueur 12.5
    // n'est pas un nombre écrit avec , comme séparateur décimal".
    set_ui_text(txt_the_column_is_not_a_number,
                "%1 %2 n'est pas un nombre écrit avec %3 comme séparateur décimal");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 n'est pas un nombre entier");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 est trop grand");
    // The apostrophe in "n’a" is the typographic character, not the straight one used in the
    // neighbouring texts, so a search for the straight form does not find this message.
    set_ui_text(
        txt_the_command_could_not_be_finished,
        "La commande n’a pas pu être terminée. Vos données sont conservées ; enregistrez votre travail.");
    set_ui_text(
        txt_the_csv_format_cannot_keep,
        "Enregistrées en %1, les pièces de ces lignes perdraient ce que ce format ne peut pas garder :");
    // %2 is a reason placed before a full stop, so it must come without one of its own. The two
    // line breaks separate the statement from the question, and %3 is the format offered instead
    // of %1.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Enregistré en %1, le fichier ne s'ouvrirait plus : %2.\n\nEnregistrer plutôt les pièces "
                "dans un fichier %3 ? Non n'écrit rien.");
    set_ui_text(txt_the_data_are_empty, "Les données sont vides !");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "les champs ne sont pas séparés par %1, le séparateur attendu par cette importation");
    set_ui_text(txt_the_file_already_exists_replace, "%1 existe déjà. Voulez-vous le remplacer ?");
    set_ui_text(txt_the_file_could_not_be_replaced, "le fichier n'a pas pu être remplacé :");
    // %3 means different things in this text and the next. Here it is the reason why the file
    // could not be set aside; there it is the name under which the file was kept. Passing the
    // values of one to the other gives a sentence that reads well but is false.
    set_ui_text(txt_the_file_does_not_read_and,
                "Le fichier %1 est illisible (%2) et n'a pas pu être mis de côté (%3). Il reste tel quel.");
    set_ui_text(
        txt_the_file_does_not_read_it_was,
        "Le fichier %1 est illisible (%2). Il a été conservé sous %3 et le programme démarre sans lui.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Le fichier %1 n'est pas un fichier de pièces (%2 ou %3) ; rien n'a été chargé.");
    // The three limit texts share the ending "rien n'a été chargé": loading is described as all or
    // nothing, and the user is not left wondering whether half a file came in.
    set_ui_text(txt_the_file_holds_more_units, "Le fichier contient plus de pièces ou de feuilles qu'une "
                                               "optimisation ne peut en prendre ; rien n'a été chargé");
    set_ui_text(
        txt_the_file_holds_more_elements,
        "Le fichier contient plus d'éléments %1 que le programme ne peut en prendre ; rien n'a été chargé");
    set_ui_text(txt_the_file_holds_more_rows,
                "Le fichier contient plus de lignes qu'une liste ne peut en prendre ; rien n'a été chargé");
    set_ui_text(txt_the_fractional_values_must_be, "Arrondi pour les valeurs fractionnaires:");
    set_ui_text(txt_the_left_and_right_margins,
                "Les marges gauche et droite ne laissent pas de place pour les étiquettes.");
    set_ui_text(txt_the_length_of_the_cut, "Longueur de la coupe");
    set_ui_text(txt_the_line_is_longer_than, "la ligne dépasse %1 caractères");
    // %1 is the encoding announced by the byte order mark, and %2 the one really used to read the
    // line. The order matters, because the message reports that the two disagree.
    set_ui_text(txt_the_line_is_not_utf8, "la ligne n'est pas en %1, comme l'indique la marque d'ordre des "
                                          "octets du fichier ; elle a été lue en %2");
    set_ui_text(txt_the_list_would_hold_more_rows, "%1 : la liste aurait plus de %2 lignes, plus que son "
                                                   "fichier ne peut en prendre ; rien n'a été modifié.");
    // %1 occurs twice, as the file that cannot be created and as the file to delete, so both
    // places need the same path. The middle sentence gives the reason for stopping: without the
    // lock, a second running copy could undo the changes of this one.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Le programme ne peut pas créer son fichier de verrou %1 : %2. Sans le verrou, une deuxième "
                "copie du programme pourrait annuler les modifications de celle-ci, le programme s'arrête "
                "donc. Supprimez %1 et relancez le programme.");
    set_ui_text(txt_the_margin_of_the_label_leaves,
                "La marge de l'étiquette ne laisse pas de place pour son texte.");
    set_ui_text(txt_the_number_is_too_big,
                "Le nombre est trop grand ou il a trop de chiffres après le séparateur décimal!");
    set_ui_text(txt_the_number_of_columns_must, "Le nombre de colonnes doit être compris entre %1 et %2.");
    set_ui_text(txt_the_number_of_rows_must, "Le nombre de rangées doit être compris entre %1 et %2.");
    set_ui_text(txt_the_optimization_cannot_go_on, "L'optimisation ne peut pas continuer : %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "le contour a trop de sommets");
    set_ui_text(txt_the_parts_could_not_be_saved, "Les pièces n'ont pas pu être enregistrées :");
    set_ui_text(txt_the_parts_file_does_not_read, "Le fichier de pièces %1 est illisible.");
    set_ui_text(txt_the_parts_have_been_changed, "Les pièces ont été changées. Voulez-vous enregistrer?");
    set_ui_text(txt_the_parts_list_is_empty, "La liste des pièces est vide. L'enregistrer laisserait %1 sans "
                                             "ses %2 pièces. Enregistrer la liste vide ?");
    set_ui_text(txt_the_parts_were_not_saved,
                "Les pièces n'ont pas été enregistrées : %1 n'est ni un fichier %2 ni un fichier %3.");
    set_ui_text(txt_the_piece_does_not_fit, "La pièce n'entre pas dans cette zone libre.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Ce plan a déjà été comptabilisé, il ne peut donc pas être accepté de nouveau.");
    set_ui_text(txt_the_plan_would_hold_more,
                "Le plan contiendrait plus de pièces, de coupes ou de chutes qu'un fichier de projet ne peut "
                "en prendre ; rien n'a été inséré.");
    set_ui_text(txt_the_program_is_already_running,
                "Le programme est déjà en cours d’exécution. Utilisez la fenêtre ouverte.");
    set_ui_text(txt_the_project_could_not_be_saved, "Le projet n'a pas pu être enregistré :");
    set_ui_text(txt_the_quantity_is_negative, "la quantité est négative");
    set_ui_text(txt_the_range_for_scrap, "Contraintes pour les déchets");
    set_ui_text(txt_the_setting_is_negative, "le réglage est négatif ou n'est pas un nombre");
    // Three texts explain why identical sheets are not split up, each with its own limit. For
    // example, 50 grouped sheets of 30 parts would become 1500 parts; with a limit of 1000 for %1
    // they stay grouped.
    set_ui_text(txt_the_sheets_stay_grouped,
                "Les feuilles restent groupées : une à une, elles contiendraient plus de %1 pièces, plus "
                "qu'une optimisation n'en produit.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Les feuilles restent groupées : une à une, elles contiendraient plus de %1 coupes ou "
                "chutes, plus qu'un fichier de projet ne peut en prendre.");
    // The unit "Mo" is written in the text, so %1 has to be a bare number of megabytes; bytes
    // would give a figure far too large.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Les feuilles restent groupées : une à une, leurs pièces, coupes, chutes et textes "
                "occuperaient plus de %1 Mo de mémoire.");
    set_ui_text(txt_the_size_is_negative, "la taille est négative");
    set_ui_text(txt_the_size_is_not_a_number, "la taille n'est pas un nombre");
    set_ui_text(txt_the_size_is_too_small, "la taille est trop petite pour être coupée");
    set_ui_text(txt_the_stock_could_not_be_saved, "Le stock n'a pas pu être enregistré :");
    // Reports a partial success: the stock is on disk and only the copy is missing. The text above
    // it is for the case where the stock itself was not written.
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Le stock a été enregistré, mais sa copie de sauvegarde n'a pas pu être écrite :");
    set_ui_text(txt_the_top_and_bottom_margins,
                "Les marges haute et basse ne laissent pas de place pour les étiquettes.");
    set_ui_text(txt_the_width_is_missing, "la largeur manque");
    // The column limit is spelled out as "quinzième" and is not a % value, so a change of that
    // limit has to be made here and in the German text by hand. %2 takes the lines concerned.
    set_ui_text(txt_the_xml_file_would_not_keep, "Le fichier %1 ne conserverait pas les colonnes après la "
                                                 "quinzième ; lignes qui en contiennent : %2.");
    set_ui_text(txt_there_is_no_such_file, "ce fichier n'existe pas");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "La liste du stock ne contient pas toutes les feuilles de ce plan, il ne peut donc pas être "
                "accepté.");
    set_ui_text(txt_there_is_not_enough_memory, "il n'y a pas assez de mémoire");
    set_ui_text(txt_thickness, "Épaisseur");
    set_ui_text(txt_title, "Titre");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolérance pour les bandes de chant");
    set_ui_text(txt_tolerance_for_height, "Tolérance pour la hauteur");
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Trop de pièces et de feuilles pour une optimisation : %1 jusqu'à %2, au plus %3.");
    set_ui_text(txt_top, "Haut");
    set_ui_text(txt_total_used_area, "Superficie totale utilisée");
    // The stored text is left whole even though the cell cannot edit it. Typing over the cell
    // replaces it completely, which is why the message warns of that.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Ce texte est trop long pour être modifié dans sa cellule (plus de %1 caractères). Il est "
                "conservé tel quel ; un texte saisi sur la cellule le remplace.");
    // The signs = and | are the very characters to type, not decoration, and a space stands for no
    // direction. They must not be translated or replaced by similar signs.
    set_ui_text(txt_type_a_texture_direction, "Tapez = ou | pour un sens du fil, ou une espace pour aucun.");
    set_ui_text(txt_trim, "Tailler");
    set_ui_text(txt_undo_accept, "Annuler Accepter");
    set_ui_text(txt_updates, "Mises à jour");
    set_ui_text(txt_use_it, "Utiliser");
    set_ui_text(txt_use_it_not_ticked, "%1 non coché");
    set_ui_text(txt_utilized_parts, "Pièces utilisées");
    set_ui_text(txt_utilized_sheets, "Feuilles utilisées");
    set_ui_text(txt_value, "Valeur");
    set_ui_text(txt_value_must_be_greater_than, "La valeur doit être supérieure à zéro");
    // The bracket lists six kinds of value by name. The list is fixed text, so it does not follow
    // by itself when a column is added to the format.
    set_ui_text(txt_values_without_a_csv_column, "Valeurs sans colonne %1 (contour, angles d'onglet, pas de "
                                                 "rotation, symétrie, épaisseur de chant, identifiant)");
    // %2 takes a lower-case reason, for example "pieces.xml n'a pas été enregistré : il n'y a pas
    // assez de mémoire".
    set_ui_text(txt_was_not_saved, "%1 n'a pas été enregistré : %2");
    set_ui_text(txt_what_should_i_print, "Que dois-je imprimer");
    set_ui_text(txt_width, "Largeur");
    set_ui_text(txt_writing_failed, "l'écriture a échoué :");
    set_ui_text(txt_you_already_have_the_latest, "Vous avez déjà installé la dernière version!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Vous ne pouvez pas mélanger des valeurs fractionnaires et des nombres réels !");
}
