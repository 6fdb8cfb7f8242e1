/*
 * Saves and loads whole projects in three forms (rectangular, true-shape and bar) and a
 * demand-only file, all under one "data" root. t_project_content carries pointers to the caller's
 * records; a null pointer marks a record the caller does not supply. Saving builds a document in
 * memory and hands it to one atomic write. Loading parses and bounds the file, reads the wanted
 * sections into scratch records, and only then reads them again into the caller's, so a refused
 * length changes nothing there. The probe functions stop after parsing and report which sections
 * exist.
 */
#include "model/project_file.h"

#include "core/atomic_file.h"
#include "core/text_helpers.h"
#include "core/xml_lengths.h"
#include "core/xml_values.h"
#include "model/library_lists.h"
#include "model/unit_bound.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace
{
// Selects which of the three row writers of the parts and stock lists is used, so that write_parts
// and write_stock can serve all project forms.
enum t_row_form
{
    rectangular_rows,
    true_shape_rows,
    linear_rows
};

// Shared first step of loading and probing. On success `data` is a handle into `document`, so the
// caller has to keep the document alive for as long as it uses the node. On refusal nothing but
// these two arguments has been touched.
t_file_result parse_project(const std::string& path, pugi::xml_document& document, pugi::xml_node& data)
{
    // Counted in the file's bytes before the document, which takes several
    // times the file's size, is built. Drawn outlines are held to the points
    // a parts or stock file may hold.
    const t_file_result counted = check_xml_file_element_counts(path, {{"row", max_project_rows},
                                                                       {"piece", max_project_pieces},
                                                                       {"cut", max_project_cuts},
                                                                       {"waste", max_project_wastes},
                                                                       {"vertex", max_file_outline_points}});
    if (!counted)
        return counted;
    const t_file_result result = load_xml_file(path, document);
    if (!result)
        return result;
    data = document.child("data");
    if (!data)
    {
        // The result is built with an empty reason because the whole message is replaced on the
        // next line. The path quoted in it may hold bytes that are not valid UTF-8, hence the
        // escaping.
        t_file_result refusal = t_file_result::unreadable_file(path, std::string());
        refusal.message = escape_invalid_utf8(fill_text(txt_is_not_a_project, {quoted_text(path)}) + " " +
                                              fill_text(txt_it_holds_no, {quoted_text("data")}) + ".");
        return refusal;
    }
    // The sections that go into the grids, and from there into the parts
    // and stock files, hold no more rows than those files take.
    for (const char* section : {"parts", "stock"})
    {
        // Each section has its own count, so parts and stock may both reach the limit. Only direct
        // "row" children count here, and counting stops at the first row too many: the refusal
        // reports max_file_units + 1, not the full number.
        int64_t rows = 0;
        for (pugi::xml_node row = data.child(section).child("row"); row; row = row.next_sibling("row"))
            if (++rows > max_file_units)
                return too_many_file_rows(path, rows, max_file_units, section);
    }
    return result;
}

// Common last step of the save functions. `failure` may be null when the caller wants only the yes
// or no.
bool save_project(const std::string& path, const pugi::xml_document& document, std::string* failure = nullptr)
{
    return save_xml_file_atomically(path, document, "\t", failure);
}

// Needs content.parts to be set; the callers test it or fill it themselves.
void write_parts(pugi::xml_node data, const t_project_content& content, t_row_form form)
{
    pugi::xml_node parts = data.append_child("parts");
    if (form == rectangular_rows)
        content.parts->write_xml_rectangular(parts);
    else if (form == true_shape_rows)
        content.parts->write_xml_true_shape(parts);
    else
        content.parts->write_xml_linear(parts);
    // Bar projects carry no extra components in their demand, and an empty list leaves no element.
    // read_parts clears the caller's list before it looks for the element, so an absent one reads
    // back as an empty list.
    if (form != linear_rows && content.demand_components && content.demand_components->count() > 0)
        content.demand_components->write_xml(data.append_child("extra_components_in_demand"));
}

// Needs content.stock to be set, as write_parts needs its parts.
void write_stock(pugi::xml_node data, const t_project_content& content, t_row_form form)
{
    pugi::xml_node stock = data.append_child("stock");
    if (form == rectangular_rows)
        content.stock->write_xml_rectangular(stock);
    else if (form == true_shape_rows)
        content.stock->write_xml_true_shape(stock);
    else
        content.stock->write_xml_linear(stock);
}

// The sheet materials with the edge bands and extra components given beside them.
void write_materials(pugi::xml_node data, const t_project_content& content)
{
    // Needs content.materials, which save_project_file tests before the call. Edge bands and extra
    // components are optional, and without them their elements are left out, unlike in a
    // true-shape file, where they are written empty.
    pugi::xml_node materials = data.append_child("materials");
    content.materials->write_xml(materials.append_child("rectangular"));
    if (content.edge_bands)
        content.edge_bands->write_xml(materials.append_child("edge_bands"));
    if (content.extra_components)
        content.extra_components->write_xml(materials.append_child("extra_components"));
}

// "interface_settings" with the settings given, then "adhesive_labels" with
// the layouts given.
void write_interface(pugi::xml_node data, const t_project_content& content)
{
    // Created even when no settings are given, because "adhesive_labels" lives inside it. A bar
    // project with label layouts alone relies on this.
    pugi::xml_node settings = data.append_child("interface_settings");
    if (content.interface_settings)
        content.interface_settings->write_xml(settings);
    if (!content.demand_labels && !content.inventory_labels)
        return;
    pugi::xml_node labels = settings.append_child("adhesive_labels");
    if (content.demand_labels)
        content.demand_labels->write_xml(labels.append_child("demand_labels"));
    if (content.inventory_labels)
        content.inventory_labels->write_xml(labels.append_child("inventory_labels"));
}

// Treats a null pointer and an empty list alike, so callers can skip a results group with a single
// test.
template <class T> bool has_elements(const std::vector<T>* list)
{
    return list && !list->empty();
}

void write_bars(pugi::xml_node results, const t_project_content& content)
{
    if (has_elements(content.cut_bars))
        write_xml_records(*content.cut_bars, results.append_child("linear"), "bar");
}

void write_file_names(pugi::xml_node data, const t_project_content& content)
{
    // Passes the root itself: the names get no enclosing element from here.
    if (content.file_names)
        content.file_names->write_xml(data);
}

void read_parts(pugi::xml_node data, const t_project_content& content)
{
    if (content.parts)
    {
        // Cleared before the section is looked up, so a file without "parts" leaves an empty list
        // and not the rows of the project open before.
        content.parts->clear();
        if (const pugi::xml_node parts = data.child("parts"))
            content.parts->read_xml(parts);
    }
    if (content.demand_components)
    {
        content.demand_components->clear();
        if (const pugi::xml_node references = data.child("extra_components_in_demand"))
            content.demand_components->read_xml(references);
    }
}

void read_stock(pugi::xml_node data, const t_project_content& content)
{
    if (!content.stock)
        return;
    // As in read_parts, a file without "stock" empties the list.
    content.stock->clear();
    if (const pugi::xml_node stock = data.child("stock"))
        content.stock->read_xml(stock);
}

void read_technical(pugi::xml_node data, const t_project_content& content)
{
    if (!content.technical)
        return;
    // Nothing is reset here: when the section is missing, the parameters the caller holds stay in
    // force.
    if (const pugi::xml_node technical = data.child("technical_parameters"))
        content.technical->read_xml(technical);
}

void read_interface(pugi::xml_node data, const t_project_content& content)
{
    // Settings and label layouts are not reset when the file lacks them. A file without
    // "interface_settings" cannot hold layouts either, since they are stored inside it, so the
    // function can end here.
    const pugi::xml_node settings = data.child("interface_settings");
    if (!settings)
        return;
    if (content.interface_settings)
        content.interface_settings->read_xml(settings);
    const pugi::xml_node labels = settings.child("adhesive_labels");
    if (!labels)
        return;
    if (content.demand_labels)
        content.demand_labels->read_xml(labels.child("demand_labels"));
    if (content.inventory_labels)
        content.inventory_labels->read_xml(labels.child("inventory_labels"));
}

// The demand, the stock, the technical parameters and the interface, as chosen.
void read_work_sections(pugi::xml_node data, const t_project_content& content,
                        const t_project_load_choice& choice)
{
    // Each flag decides whether its section is touched at all; an unchosen section keeps the
    // caller's records, not even cleared.
    if (choice.parts)
        read_parts(data, content);
    if (choice.stock)
        read_stock(data, content);
    if (choice.technical)
        read_technical(data, content);
    if (choice.interface)
        read_interface(data, content);
}

// Reads every `name` child of "results" > `group` as a new element of the list.
template <class T>
void read_results(pugi::xml_node data, const char* group, const char* name, std::vector<T>& list)
{
    // Appends without clearing, so the callers empty the list first. A missing "results" or group
    // gives a null node, whose children form an empty range, and the loop does not run.
    for (const pugi::xml_node node : data.child("results").child(group).children(name))
    {
        list.emplace_back();
        list.back().read_xml(node);
    }
}

// A result's quantity is the number of identical sheets or bars it stands
// for: the statistics multiply by it and ungrouping copies the sheet that
// many times. No run makes more than max_file_units of them, nor a result
// that stands for none, so results that ask for more or for none refuse the
// file before anything of it is read, naming the record and the field as
// the reader does. A quantity that is no count at all is left to the
// reader. The parts and stock lists are bounded by their rows only: Start
// refuses more units than a run takes, and the lists the grids and Accept
// hold are saved and read back whatever their quantities.
t_file_result check_unit_counts(const std::string& path, pugi::xml_node data,
                                const t_project_load_choice& choice)
{
    // One entry for each results group a load can read, with the flag that chooses it. The element
    // names have to match those passed to read_results, or records would be read without having
    // been counted.
    const struct
    {
        bool chosen;
        const char* group;
        const char* name;
    } lists[] = {{choice.rectangular_results, "rectangular", "sheet"},
                 {choice.linear_results, "linear", "bar"},
                 {choice.true_shape_results, "true_shape", "sheet_true_shape"}};
    // One total for all chosen groups: a sheet with quantity 3 and a bar with quantity 4 make 7
    // units, and the limit applies to that sum.
    int64_t units = 0;
    for (const auto& list : lists)
    {
        // Results that will not be read cannot refuse the file.
        if (!list.chosen)
            continue;
        for (const pugi::xml_node node : data.child("results").child(list.group).children(list.name))
        {
            // There are four outcomes: a field that is no count is passed over, a missing field is
            // refused, zero or less is refused, and a usable count joins the total. The test for
            // an unreadable count comes first but asks for the field, so a missing one falls
            // through to its own refusal.
            int32_t quantity = 0;
            const pugi::xml_node field = node.child("quantity");
            if (field && !xml_count(field, 0, quantity))
                continue;
            if (!field)
                return t_file_result::unreadable_file(
                    path,
                    xml_record_path(node) + ": " + fill_text(txt_it_holds_no, {quoted_text("quantity")}));
            if (quantity <= 0)
                return t_file_result::unreadable_file(path, xml_count_refusal(field));
            if (!add_file_units(units, quantity))
                return too_many_file_units(path, units);
        }
    }
    return t_file_result();
}

// Records of every kind a load may fill, standing in for the caller's: the
// chosen sections are read into them first, so that a file holding a length
// that does not read is refused before anything the user holds changes. The
// sections owned outside the data model hold no lengths and are left out.
class t_scratch_content
{
  public:
    explicit t_scratch_content(const t_project_content& real)
    {
        content.parts = stand_in(real.parts, parts);
        content.demand_components = stand_in(real.demand_components, demand_components);
        content.stock = stand_in(real.stock, stock);
        content.technical = stand_in(real.technical, technical);
        content.materials = stand_in(real.materials, materials);
        content.linear_materials = stand_in(real.linear_materials, linear_materials);
        content.edge_bands = stand_in(real.edge_bands, edge_bands);
        content.extra_components = stand_in(real.extra_components, extra_components);
        content.products = stand_in(real.products, products);
        content.result_sheets = stand_in(real.result_sheets, result_sheets);
        content.cut_bars = stand_in(real.cut_bars, cut_bars);
        content.true_shape_sheets = stand_in(real.true_shape_sheets, true_shape_sheets);
    }
    // `content` points into the optionals of this same object, so a copied object would still
    // point at the records of the first one.
    t_scratch_content(const t_scratch_content&) = delete;
    t_scratch_content& operator=(const t_scratch_content&) = delete;

    // The pointers in it are valid only as long as this object lives.
    t_project_content content;

  private:
    template <class T> static T* stand_in(const T* real, std::optional<T>& scratch)
    {
        if (!real)
            return nullptr;
        scratch.emplace();
        return &*scratch;
    }

    // Optionals, so that a load which fills only parts, for example, does not construct the other
    // lists.
    std::optional<t_parts_list> parts;
    std::optional<t_component_ref_list> demand_components;
    std::optional<t_stock_list> stock;
    std::optional<t_technical_parameters> technical;
    std::optional<t_rectangular_material_list> materials;
    std::optional<t_linear_material_list> linear_materials;
    std::optional<t_edge_band_list> edge_bands;
    std::optional<t_extra_component_list> extra_components;
    std::optional<t_product_list> products;
    std::optional<std::vector<t_result_sheet>> result_sheets;
    std::optional<std::vector<t_result_bar>> cut_bars;
    std::optional<std::vector<t_result_true_shape_sheet>> true_shape_sheets;
};

// Runs `read` over scratch records first and, when every length read, over
// the caller's.
template <class Read>
t_file_result read_when_lengths_read(const std::string& path, const t_project_content& content, Read read)
{
    {
        // The inner block ends the scratch records and the length check before the second pass, so
        // two full copies of the project are not held at once. The check is created before the
        // read and asked after it.
        const t_scratch_content scratch(content);
        t_xml_length_check lengths;
        // `read` runs twice over the same document, so it must write only through the content it
        // is given. A lambda that filled the caller's records directly would defeat the first
        // pass.
        read(scratch.content);
        if (!lengths.passed())
            return t_file_result::unreadable_file(path, lengths.reason());
    }
    return read(content);
}

// Reads the section into the list when the list is given, chosen and present.
template <class T> bool read_chosen_section(T* list, bool chosen, pugi::xml_node section)
{
    // True also when there was nothing to do; false comes only from a list that was given, chosen
    // and present and did not read. The order of the tests matters, because the pointer has to be
    // checked before it is used.
    return !list || !chosen || !section || list->read_xml(section);
}

// One question for probe_sections: where to look in the file and which flag of the caller's probe
// receives the answer.
struct t_probe_entry
{
    const char* section;
    const char* part; // inside the section, or nullptr for the section itself
    bool* present;
};

bool probe_sections(const std::string& path, std::initializer_list<t_probe_entry> entries,
                    t_file_result* refusal = nullptr)
{
    pugi::xml_document document;
    pugi::xml_node data;
    // Uses the same parsing as a load, so a file over the element or row limits is refused here
    // too. Result quantities are not checked, so a file that probes well can still be refused on
    // loading.
    const t_file_result parsed = parse_project(path, document, data);
    if (!parsed)
    {
        // On refusal no flag is written; the callers have reset their probe beforehand.
        if (refusal)
            *refusal = parsed;
        return false;
    }
    for (const t_probe_entry& entry : entries)
    {
        // A missing section gives a null node, and the child of a null node is null again. Without
        // "materials", an entry for "materials" and "edge_bands" therefore answers false with no
        // extra test.
        const pugi::xml_node section = data.child(entry.section);
        *entry.present =
            entry.part ? static_cast<bool>(section.child(entry.part)) : static_cast<bool>(section);
    }
    return true;
}

// Accepts null, since a caller need not supply every result list.
template <class T> void empty_list(std::vector<T>* list)
{
    if (list)
        list->clear();
}

// The sections of a rectangular project, as load_project_file reads them.
t_file_result read_rectangular_project(pugi::xml_node data, const t_project_content& content,
                                       const t_project_load_choice& choice)
{
    read_work_sections(data, content, choice);
    if (choice.materials)
    {
        // Emptied even when the file has no "materials". Edge bands and extra components are
        // cleared only inside the branch below, so a file without "materials" leaves those two as
        // they were.
        if (content.materials)
            content.materials->clear();
        if (const pugi::xml_node materials = data.child("materials"))
        {
            const pugi::xml_node sheets = materials.child("rectangular");
            if (content.materials && sheets)
                content.materials->read_xml(sheets);
            // Needs the materials flag as well as its own, as this whole block depends on
            // choice.materials. The same holds for the extra components.
            if (content.edge_bands && choice.edge_bands)
            {
                content.edge_bands->clear();
                if (const pugi::xml_node bands = materials.child("edge_bands"))
                    content.edge_bands->read_xml(bands);
            }
            if (content.extra_components && choice.extra_components)
            {
                content.extra_components->clear();
                if (const pugi::xml_node components = materials.child("extra_components"))
                    content.extra_components->read_xml(components);
            }
        }
    }
    if (content.products && choice.products)
    {
        content.products->clear();
        if (const pugi::xml_node products = data.child("products"))
            content.products->read_xml(products);
    }
    // Emptied whether or not results are chosen: results of the previous project do not stay
    // beside the sections just loaded. The flags only decide whether new ones are read in.
    empty_list(content.result_sheets);
    empty_list(content.cut_bars);
    if (content.result_sheets && choice.rectangular_results)
        read_results(data, "rectangular", "sheet", *content.result_sheets);
    if (content.cut_bars && choice.linear_results)
        read_results(data, "linear", "bar", *content.cut_bars);
    return t_file_result();
}

// The sections of a true-shape project, as load_true_shape_project_file reads them.
t_file_result read_true_shape_project(const std::string& path, pugi::xml_node data,
                                      const t_project_content& content, const t_project_load_choice& choice)
{
    read_work_sections(data, content, choice);
    // Here the lists are not emptied first, and a section that does not read ends the load.
    const pugi::xml_node materials = data.child("materials");
    // The conditions run from left to right and stop at the first failure, so later sections are
    // not read after one that fails. The work sections have already been read by then. If
    // "materials" is missing, its children are null nodes and count as nothing to read.
    if (!read_chosen_section(content.materials, choice.materials, materials.child("rectangular")) ||
        !read_chosen_section(content.edge_bands, choice.edge_bands, materials.child("edge_bands")) ||
        !read_chosen_section(content.extra_components, choice.extra_components,
                             materials.child("extra_components")) ||
        !read_chosen_section(content.products, choice.products, data.child("products")))
        return t_file_result::unreadable_file(path, txt_a_section_of_it_does_not_read);
    // Reached only when the sections above have read, so a failure among them leaves the result
    // lists as they were.
    empty_list(content.result_sheets);
    empty_list(content.cut_bars);
    empty_list(content.true_shape_sheets);
    if (content.result_sheets && choice.rectangular_results)
        read_results(data, "rectangular", "sheet", *content.result_sheets);
    if (content.cut_bars && choice.linear_results)
        read_results(data, "linear", "bar", *content.cut_bars);
    if (content.true_shape_sheets && choice.true_shape_results)
        read_results(data, "true_shape", "sheet_true_shape", *content.true_shape_sheets);
    return t_file_result();
}

// The sections of a bar project, as load_linear_project_file reads them.
t_file_result read_linear_project(pugi::xml_node data, const t_project_content& content,
                                  const t_project_load_choice& choice)
{
    // Does not go through read_parts, which would also clear the demand components; a bar project
    // leaves those alone.
    if (choice.parts && content.parts)
    {
        content.parts->clear();
        if (const pugi::xml_node parts = data.child("parts"))
            content.parts->read_xml(parts);
    }
    if (choice.stock)
        read_stock(data, content);
    if (choice.technical)
        read_technical(data, content);
    if (choice.interface)
        read_interface(data, content);
    // The material list is not cleared here, and without a "linear" section its reader is not
    // called at all.
    if (content.linear_materials && choice.materials)
        if (const pugi::xml_node bars = data.child("materials").child("linear"))
            content.linear_materials->read_xml(bars);
    // Only the bars are emptied; sheet results the caller holds are not touched by a bar project.
    empty_list(content.cut_bars);
    if (content.cut_bars && choice.linear_results)
        read_results(data, "linear", "bar", *content.cut_bars);
    return t_file_result();
}

} // namespace

bool save_project_file(const std::string& path, const t_project_content& content, std::string* failure)
{
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    if (content.parts)
        write_parts(data, content, rectangular_rows);
    if (content.stock)
        write_stock(data, content, rectangular_rows);
    if (content.materials)
        write_materials(data, content);
    if (content.products)
        content.products->write_xml(data.append_child("products"));
    // The first flag tells the writer whether this project has cut bars; the bar project form
    // passes true for it outright.
    if (content.technical)
        content.technical->write_xml(data.append_child("technical_parameters"),
                                     has_elements(content.cut_bars), true, false);
    // The settings decide alone here: label layouts given without them are not written.
    if (content.interface_settings)
        write_interface(data, content);
    // The element is created only when there is something to put in it. probe_project_file answers
    // "results" from the presence of this element, so an empty one would report results that do
    // not exist.
    if (has_elements(content.result_sheets) || has_elements(content.cut_bars))
    {
        pugi::xml_node results = data.append_child("results");
        if (has_elements(content.result_sheets))
            write_xml_records(*content.result_sheets, results.append_child("rectangular"), "sheet");
        write_bars(results, content);
    }
    write_file_names(data, content);
    return save_project(path, document, failure);
}

t_file_result load_project_file(const std::string& path, const t_project_content& content,
                                const t_project_load_choice& choice)
{
    pugi::xml_document document;
    pugi::xml_node data;
    t_file_result parsed = parse_project(path, document, data);
    // Runs only on a parsed file, because it needs a valid `data`. Its result replaces the first
    // one, so the single test below covers both refusals.
    if (parsed)
        parsed = check_unit_counts(path, data, choice);
    if (!parsed)
        return parsed;
    // The lambda reads from the document parsed above and takes its target as an argument, which
    // lets the helper run it first on scratch records and then on `content`.
    return read_when_lengths_read(path, content,
                                  [&](const t_project_content& into)
                                  { return read_rectangular_project(data, into, choice); });
}

bool probe_project_file(const std::string& path, t_project_probe& probe, t_file_result* refusal)
{
    // Reset first, so a refused file does not leave the answers of an earlier probe standing.
    probe = t_project_probe();
    return probe_sections(path,
                          {{"parts", nullptr, &probe.parts},
                           {"stock", nullptr, &probe.stock},
                           {"technical_parameters", nullptr, &probe.technical_parameters},
                           {"results", nullptr, &probe.results},
                           {"materials", nullptr, &probe.materials},
                           {"products", nullptr, &probe.products}},
                          refusal);
}

bool probe_project_file_detailed(const std::string& path, t_project_probe_detailed& probe)
{
    probe = t_project_probe_detailed();
    // Finer than probe_project_file: materials and results are asked for by their inner groups, so
    // an empty "results" element counts as no results. No refusal is passed on, so the caller
    // learns only that the file was not accepted.
    return probe_sections(path, {{"parts", nullptr, &probe.parts},
                                 {"stock", nullptr, &probe.stock},
                                 {"technical_parameters", nullptr, &probe.technical_parameters},
                                 {"materials", "rectangular", &probe.rectangular_materials},
                                 {"materials", "edge_bands", &probe.edge_bands},
                                 {"materials", "extra_components", &probe.extra_components},
                                 {"products", nullptr, &probe.products},
                                 {"results", "rectangular", &probe.rectangular_results},
                                 {"results", "linear", &probe.linear_results}});
}

bool save_demand_file(const std::string& path, t_parts_list& parts, t_component_ref_list& demand_components)
{
    // Only the two demand lists are set, which is all that write_parts uses. The file has the
    // layout of a project with no other sections, so load_project_file can read it too.
    t_project_content content;
    content.parts = &parts;
    content.demand_components = &demand_components;
    pugi::xml_document document;
    write_parts(document.append_child("data"), content, rectangular_rows);
    if (!save_project(path, document))
        return false;
    // Marked only after the file was written; a failed save leaves both flags as they were.
    parts.saved = 1;
    demand_components.saved = 1;
    return true;
}

t_file_result load_demand_file(const std::string& path, t_parts_list& parts,
                               t_component_ref_list& demand_components)
{
    pugi::xml_document document;
    pugi::xml_node data;
    const t_file_result parsed = parse_project(path, document, data);
    if (!parsed)
        return parsed;
    t_project_content content;
    content.parts = &parts;
    content.demand_components = &demand_components;
    // No quantity check comes before this, as a demand file is read without its results.
    const t_file_result read = read_when_lengths_read(path, content,
                                                      [&](const t_project_content& into)
                                                      {
                                                          // read_parts clears each list before reading, so the
                                                          // file replaces the demand and is not added to it.
                                                          read_parts(data, into);
                                                          return t_file_result();
                                                      });
    if (!read)
        return read;
    // Set on the caller's lists after both passes, since inside the lambda the target may be a
    // scratch record.
    parts.saved = 1;
    demand_components.saved = 1;
    return read;
}

bool save_true_shape_project_file(const std::string& path, const t_project_content& content,
                                  const t_project_save_choice& choice)
{
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    // Parts, stock, parameters and results need their flag in `choice`; materials, products and
    // interface settings are written whenever they are given.
    if (choice.parts && content.parts)
        write_parts(data, content, true_shape_rows);
    if (choice.stock && content.stock)
        write_stock(data, content, true_shape_rows);
    if (content.materials)
    {
        // All three lists always go together here; a missing one is written empty.
        pugi::xml_node materials = data.append_child("materials");
        content.materials->write_xml(materials.append_child("rectangular"));
        pugi::xml_node bands = materials.append_child("edge_bands");
        if (content.edge_bands)
            content.edge_bands->write_xml(bands);
        pugi::xml_node components = materials.append_child("extra_components");
        if (content.extra_components)
            content.extra_components->write_xml(components);
    }
    if (content.products)
        content.products->write_xml(data.append_child("products"));
    if (choice.technical && content.technical)
        content.technical->write_xml(data.append_child("technical_parameters"), false, true, true);
    if (content.interface_settings)
        write_interface(data, content);
    if (choice.results)
    {
        // Unlike in save_project_file, the element appears whenever results are chosen, even if
        // all the lists are empty.
        pugi::xml_node results = data.append_child("results");
        if (has_elements(content.result_sheets))
        {
            pugi::xml_node sheets = results.append_child("rectangular");
            // Rectangular sheets use their short form in this kind of project, so the loop is
            // written out here and write_xml_records is not used.
            for (const t_result_sheet& sheet : *content.result_sheets)
                sheet.write_xml_short(sheets.append_child("sheet"));
        }
        write_bars(results, content);
        if (has_elements(content.true_shape_sheets))
            write_xml_records(*content.true_shape_sheets, results.append_child("true_shape"),
                              "sheet_true_shape");
    }
    write_file_names(data, content);
    return save_project(path, document);
}

t_file_result load_true_shape_project_file(const std::string& path, const t_project_content& content,
                                           const t_project_load_choice& choice)
{
    pugi::xml_document document;
    pugi::xml_node data;
    t_file_result parsed = parse_project(path, document, data);
    if (parsed)
        parsed = check_unit_counts(path, data, choice);
    if (!parsed)
        return parsed;
    // `path` goes along because this reader can itself refuse the file, when a section does not
    // read, and names the file in its message.
    return read_when_lengths_read(path, content,
                                  [&](const t_project_content& into)
                                  { return read_true_shape_project(path, data, into, choice); });
}

bool save_linear_project_file(const std::string& path, const t_project_content& content)
{
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    if (content.parts)
        write_parts(data, content, linear_rows);
    if (content.stock)
        write_stock(data, content, linear_rows);
    // Stored under "materials" and "linear", the place read_linear_project looks in; the sheet
    // materials use "rectangular" beside it.
    if (content.linear_materials)
        content.linear_materials->write_xml(data.append_child("materials").append_child("linear"));
    if (content.technical)
        content.technical->write_xml(data.append_child("technical_parameters"), true, false, false);
    // Any one of the three is enough here, so label layouts are kept even when no settings are
    // given.
    if (content.interface_settings || content.demand_labels || content.inventory_labels)
        write_interface(data, content);
    // Both elements are written even without bars, so the presence of "results" in a bar project
    // does not mean that there are any.
    pugi::xml_node linear = data.append_child("results").append_child("linear");
    if (content.cut_bars)
        write_xml_records(*content.cut_bars, linear, "bar");
    write_file_names(data, content);
    return save_project(path, document);
}

t_file_result load_linear_project_file(const std::string& path, const t_project_content& content,
                                       const t_project_load_choice& choice)
{
    pugi::xml_document document;
    pugi::xml_node data;
    t_file_result parsed = parse_project(path, document, data);
    // Of the three groups, read_linear_project reads only the bars, but the quantities are checked
    // for every group the choice names.
    if (parsed)
        parsed = check_unit_counts(path, data, choice);
    if (!parsed)
        return parsed;
    return read_when_lengths_read(path, content,
                                  [&](const t_project_content& into)
                                  { return read_linear_project(data, into, choice); });
}
