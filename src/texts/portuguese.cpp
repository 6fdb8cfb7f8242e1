#include "texts/ui_texts.h"

void fill_ui_texts_portuguese()
{
    set_ui_text(txt_2_panels, "2 painéis");
    set_ui_text(txt_about, "Sobre");
    set_ui_text(txt_accept, "Aceitar");
    set_ui_text(txt_adhesive_labels, "Etiquetas adesivas");
    set_ui_text(txt_all_discarded_scrap, "Toda a sucata descartada");
    set_ui_text(txt_all_reused_scrap, "Toda a sucata reutilizada");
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
    set_ui_text(txt_change_cut_direction, "Alterar a direção do corte");
    set_ui_text(txt_clear, "Limpar");
    set_ui_text(txt_color, "Cor");
    set_ui_text(txt_columns, "Colunas");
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
    set_ui_text(txt_grinding, "Retificação");
    set_ui_text(txt_group_identical_sheets, "Agrupar folhas idênticas");
    set_ui_text(txt_insert_piece, "Inserir peça");
    set_ui_text(txt_interface, "Interface");
    set_ui_text(txt_interface_settings, "Configurações da interface");
    set_ui_text(txt_invalid_number, "Número inválido");
    set_ui_text(txt_label, "Etiqueta");
    set_ui_text(txt_labels, "Etiquetas");
    set_ui_text(txt_layer_s_name, "Nome da camada");
    set_ui_text(txt_left, "Esquerda");
    set_ui_text(txt_length, "Comprimento");
    set_ui_text(txt_load_and_append, "Carregar e acrescentar");
    set_ui_text(txt_margins_for_paper, "Margens do papel");
    set_ui_text(txt_margins_of_the_label, "Margens da etiqueta");
    set_ui_text(txt_material, "Material");
    set_ui_text(txt_maximal_cut_length, "Comprimento máximo de corte");
    set_ui_text(txt_measurement_unit, "Unidade de medida");
    set_ui_text(txt_minimal_break_size, "Tamanho mínimo de quebra");
    set_ui_text(txt_minimal_useful_size, "Tamanho mínimo útil");
    set_ui_text(txt_move_piece, "Mover peça");
    set_ui_text(txt_name, "Nome");
    set_ui_text(txt_new_version, "Nova versão");
    set_ui_text(txt_not_all_pieces_have_been,
                "Nem todas as peças foram otimizadas. Causas possíveis: Não há peças suficientes no armazém. "
                "As peças não estão ativadas para otimização. O material das peças e o do armazém são "
                "diferentes. Outros parâmetros foram definidos incorretamente.");
    set_ui_text(txt_number_of_pieces, "Número de peças");
    set_ui_text(txt_number_of_utilized_parts, "Número de peças utilizadas");
    set_ui_text(txt_open, "Abrir");
    set_ui_text(txt_options, "Opções");
    set_ui_text(txt_other_statistics, "Outras estatísticas");
    set_ui_text(txt_pieces, "Pedaços");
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
    set_ui_text(txt_row, "linha");
    set_ui_text(txt_rows, "Linhas");
    set_ui_text(txt_running_time, "tempo de execução");
    set_ui_text(txt_save, "Guardar");
    set_ui_text(txt_save_as, "Guardar como");
    set_ui_text(txt_save_everything, "Guardar tudo");
    set_ui_text(txt_scrap, "Sucatear");
    set_ui_text(txt_scrap_s_size, "Tamanho da sucata");
    set_ui_text(txt_settings, "Configurações");
    set_ui_text(txt_sheet, "Folha");
    set_ui_text(txt_sizes, "Tamanhos");
    set_ui_text(txt_sort, "Ordenar");
    set_ui_text(txt_statistics, "Estatísticas");
    set_ui_text(txt_stock_title, "ARMAZÉM");
    set_ui_text(txt_tables, "Tabelas");
    set_ui_text(txt_technical, "Técnico");
    set_ui_text(txt_texture, "Textura");
    set_ui_text(txt_texture_direction, "Direção da textura");
    set_ui_text(txt_the_data_are_empty, "Os dados estão vazios!");
    set_ui_text(
        txt_the_file_holds_more_units,
        "O ficheiro contém mais peças ou folhas do que uma otimização pode receber; nada foi carregado");
    set_ui_text(txt_the_fractional_values_must_be, "Os valores fracionários devem ser arredondados a:");
    set_ui_text(txt_the_length_of_the_cut, "O comprimento do corte");
    set_ui_text(txt_the_number_is_too_big,
                "O número é demasiado grande ou tem demasiados dígitos depois do separador decimal!");
    set_ui_text(txt_the_parts_have_been_changed, "As peças foram alteradas. Deseja guardá-las?");
    set_ui_text(txt_the_range_for_scrap, "O intervalo para a sucata");
    set_ui_text(txt_thickness, "Espessura");
    set_ui_text(txt_title, "Título");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolerância para fitas de orla");
    set_ui_text(txt_tolerance_for_height, "Tolerância para a altura");
    set_ui_text(txt_top, "Topo");
    set_ui_text(txt_total_used_area, "Área total utilizada");
    set_ui_text(txt_trim, "Aparar");
    set_ui_text(txt_undo_accept, "Anular aceitação");
    set_ui_text(txt_updates, "Atualizações");
    set_ui_text(txt_use_it, "Use-o");
    set_ui_text(txt_utilized_parts, "Peças utilizadas");
    set_ui_text(txt_utilized_sheets, "Folhas utilizadas");
    set_ui_text(txt_value, "Valor");
    set_ui_text(txt_value_must_be_greater_than, "O valor deve ser maior que zero");
    set_ui_text(txt_what_should_i_print, "O que devo imprimir");
    set_ui_text(txt_width, "Largura");
    set_ui_text(txt_you_already_have_the_latest, "Já tem a versão mais recente instalada!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Não pode misturar valores fracionários com valores reais!");
}
