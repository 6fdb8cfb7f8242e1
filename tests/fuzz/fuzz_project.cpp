// Projects with every section, as Project > Open reads them, and what the
// main window does next with what was read: the statistics, grouping and
// ungrouping of the sheets, Accept and Undo, and the plan CSV. The true-shape
// and bar project readers take the same input.

#include "fuzz_input.h"

#include "model/project_file.h"
#include "run/analyzer.h"

namespace
{
t_project_load_choice everything()
{
    t_project_load_choice choice;
    choice.parts = choice.stock = choice.technical = choice.materials = choice.edge_bands = true;
    choice.extra_components = choice.products = choice.interface = true;
    choice.rectangular_results = choice.linear_results = choice.true_shape_results = true;
    return choice;
}

// Stands in for the interface settings and the label layouts, which have
// targets of their own.
class t_ignored_section : public t_xml_section
{
  public:
    bool write_xml(pugi::xml_node) const override { return true; }
    bool read_xml(pugi::xml_node) override { return true; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string path = fuzz_input_file(data, size, "xml");
    t_analyzer analyzer;
    t_rectangular_material_list materials;
    t_linear_material_list linear_materials;
    t_edge_band_list edge_bands;
    t_extra_component_list extra_components;
    t_product_list products;
    t_ignored_section ignored;
    analyzer.attach_edge_bands(&edge_bands);
    analyzer.attach_extra_components(&extra_components);
    t_project_content content;
    content.parts = analyzer.parts.get();
    content.demand_components = &analyzer.component_refs;
    content.stock = analyzer.stock.get();
    content.technical = analyzer.technical_parameters.get();
    content.materials = &materials;
    content.linear_materials = &linear_materials;
    content.edge_bands = &edge_bands;
    content.extra_components = &extra_components;
    content.products = &products;
    content.result_sheets = &analyzer.result_sheets;
    content.cut_bars = &analyzer.result_bars;
    content.true_shape_sheets = &analyzer.result_true_shape_sheets;
    content.interface_settings = &ignored;
    content.demand_labels = &ignored;
    content.inventory_labels = &ignored;

    if (load_project_file(path, content, everything()))
    {
        analyzer.compute_sheet_statistics();
        analyzer.compute_edge_band_totals();
        analyzer.compute_bar_statistics();
        analyzer.compute_true_shape_statistics();
        analyzer.group_result_sheets();
        analyzer.ungroup_result_sheets();
        analyzer.group_result_sheets();
        analyzer.result_sheets_csv(true, true, true);
        analyzer.apply_solution();
        if (analyzer.is_solution_applied())
            analyzer.undo_apply_solution();
    }
    if (load_true_shape_project_file(path, content, everything()))
        analyzer.compute_true_shape_statistics();
    if (load_linear_project_file(path, content, everything()))
        analyzer.compute_bar_statistics();
    return 0;
}
