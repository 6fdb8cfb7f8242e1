// The true-shape nester on the classic strip-packing instances: each
// instance is nested on one sheet as wide as the strip's height and long
// enough for every item; the length the nester uses, the density it reaches
// (item area over strip height times used length), the time and the
// independent checker's verdict are printed, one row per instance and
// setting.
//
//   nesting_bench [--levels 1,5] [--resolutions 0.01,0.005] [--repeat 3] FOLDER_OR_FILE...
//
// Resolutions are fractions of the strip height. Each setting runs `repeat`
// times (the seed is fixed, so the layouts are the same); the time is the
// median, for the engine's run with the check of its result.

#include "../tests/support/nesting_layout_checker.h"
#include "model/true_shape_technical_parameters.h"
#include "nesting/true_shape_engine.h"

#include "core/file_reading.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Just enough JSON for the instance files: objects, arrays, numbers and
// strings.
struct json
{
    enum class kind
    {
        null,
        number,
        text,
        array,
        object
    } type = kind::null;
    double number = 0;
    std::string text;
    std::vector<json> items;
    std::map<std::string, json> fields;

    const json& operator[](const std::string& key) const
    {
        static const json none;
        const auto it = fields.find(key);
        return it == fields.end() ? none : it->second;
    }
};

struct json_reader
{
    const std::string& s;
    size_t at = 0;
    bool failed = false;

    void blanks()
    {
        while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at])))
            ++at;
    }
    bool take(char c)
    {
        blanks();
        if (at < s.size() && s[at] == c)
        {
            ++at;
            return true;
        }
        return false;
    }
    std::string string_value()
    {
        std::string out;
        while (at < s.size() && s[at] != '"')
        {
            if (s[at] == '\\' && at + 1 < s.size())
                ++at;
            out += s[at++];
        }
        ++at;
        return out;
    }
    json value()
    {
        json v;
        blanks();
        if (at >= s.size())
        {
            failed = true;
            return v;
        }
        if (take('{'))
        {
            v.type = json::kind::object;
            while (!failed && !take('}'))
            {
                take(',');
                if (!take('"'))
                {
                    failed = true;
                    break;
                }
                const std::string key = string_value();
                if (!take(':'))
                    failed = true;
                v.fields[key] = value();
            }
        }
        else if (take('['))
        {
            v.type = json::kind::array;
            while (!failed && !take(']'))
            {
                take(',');
                v.items.push_back(value());
            }
        }
        else if (take('"'))
        {
            v.type = json::kind::text;
            v.text = string_value();
        }
        else
        {
            char* end = nullptr;
            v.type = json::kind::number;
            v.number = std::strtod(s.c_str() + at, &end);
            if (end == s.c_str() + at)
            {
                // true, false, null
                while (at < s.size() && std::isalpha(static_cast<unsigned char>(s[at])))
                    ++at;
                v.type = json::kind::null;
            }
            else
                at = static_cast<size_t>(end - s.c_str());
        }
        return v;
    }
};

std::vector<double> list_of(const char* text)
{
    std::vector<double> values;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        values.push_back(std::atof(item.c_str()));
    return values;
}

struct t_item
{
    int demand = 0;
    std::vector<double> angles;
    std::vector<std::pair<double, double>> points;
    double area = 0;
};

double polygon_area(const std::vector<std::pair<double, double>>& points)
{
    double twice = 0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const auto& a = points[i];
        const auto& b = points[(i + 1) % points.size()];
        twice += a.first * b.second - a.second * b.first;
    }
    return std::fabs(twice) / 2;
}

struct t_row
{
    int units = 0;
    int placed = 0;
    double length = 0;
    double density = 0;
    double seconds = 0;
    bool valid = false;
};

t_row nest(const std::vector<t_item>& items, double height, int level, double resolution)
{
    t_true_shape_engine engine;
    engine.init();
    engine.parameters.optimization_level = level;
    engine.parameters.resolution = resolution;
    int units = 0;
    double area = 0;
    double longest = 0;
    for (const t_item& item : items)
    {
        units += item.demand;
        area += item.area * item.demand;
        for (const auto& [x, y] : item.points)
            longest = std::max({longest, std::fabs(x), std::fabs(y)});
    }
    // Long enough for every item twice over; the strip's height runs along
    // x, so the nester's bottom-up filling minimises the used length.
    const double length = 2 * area / height + 2 * longest;
    engine.parts.allocate(units);
    int32_t index = 0;
    std::vector<int> row_of;
    for (size_t r = 0; r < items.size(); ++r)
        for (int copy = 0; copy < items[r].demand; ++copy)
        {
            t_true_shape_part& p = engine.parts.at(index);
            p.type = 0;
            p.initial_polygon.emplace();
            for (const auto& [x, y] : items[r].points)
                p.initial_polygon->vertices.emplace_back(x, y);
            p.initial_polygon->num_vertices = static_cast<int32_t>(items[r].points.size());
            p.initial_polygon->edges.assign(items[r].points.size(), t_edge());
            p.allowed_angles = items[r].angles.empty() ? std::vector<double>{0} : items[r].angles;
            p.num_rotations = static_cast<int32_t>(p.allowed_angles.size());
            p.index = index++;
            row_of.push_back(static_cast<int>(r));
        }
    engine.stock.allocate(1);
    t_true_shape_stock& sheet = engine.stock.at(0);
    sheet.type = 0;
    sheet.initial_polygon.emplace();
    t_bounding_box box;
    box.init_size(height, length);
    sheet.initial_polygon->set_rectangle_from_box(box);
    sheet.index = 0;
    const nest_check::outline sheet_outline =
        nest_check::outline::polygon({{0, 0}, {height, 0}, {height, length}, {0, length}});

    t_row row;
    row.units = units;
    std::map<int, nest_check::demand> demands;
    for (size_t r = 0; r < items.size(); ++r)
        demands[static_cast<int>(r)] = {items[r].demand, items[r].area};
    t_true_shape_engine::t_callbacks callbacks;
    callbacks.finished = [&]
    {
        std::vector<nest_check::sheet> checked;
        double top = 0;
        for (const t_true_shape_sheet_result& s : engine.results.sheets)
        {
            nest_check::sheet c;
            c.shape.outer = sheet_outline;
            for (const t_true_shape_placement& p : s.placements)
            {
                if (!p.polygon)
                    continue;
                nest_check::outline o;
                for (const t_vertex& v : p.polygon->vertices)
                {
                    nest_check::vertex cv;
                    cv.x = v.x;
                    cv.y = v.y;
                    o.vertices.push_back(cv);
                    top = std::max(top, v.y);
                }
                c.parts.push_back({row_of[static_cast<size_t>(p.part_index)], {o, {}}});
            }
            checked.push_back(c);
        }
        const nest_check::report report = nest_check::check(checked, demands, resolution);
        row.placed = report.placed;
        row.valid = report.valid();
        row.length = top;
        row.density = top > 0 ? 100 * report.placed_area / (height * top) : 0;
        if (!report.valid())
            std::fprintf(stderr, "%s", report.text().c_str());
    };
    const auto start = std::chrono::steady_clock::now();
    engine.run(callbacks);
    row.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return row;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<double> levels = {1, 5};
    std::vector<double> resolutions = {0.01, 0.005};
    int repeat = 3;
    std::vector<std::filesystem::path> files;
    for (int a = 1; a < argc; ++a)
    {
        const std::string arg = argv[a];
        if (arg == "--levels" && a + 1 < argc)
            levels = list_of(argv[++a]);
        else if (arg == "--resolutions" && a + 1 < argc)
            resolutions = list_of(argv[++a]);
        else if (arg == "--repeat" && a + 1 < argc)
            repeat = std::max(1, std::atoi(argv[++a]));
        else if (std::filesystem::is_directory(arg))
        {
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                if (entry.path().extension() == ".json")
                    files.push_back(entry.path());
        }
        else
            files.push_back(arg);
    }
    std::sort(files.begin(), files.end());
    std::printf("file\tlevel\tresolution\tunits\tplaced\tlength\tdensity\tseconds\tvalid\n");
    bool all_valid = true;
    for (const std::filesystem::path& file : files)
    {
        std::string bytes;
        const t_file_result read = read_file_bytes(file.string(), bytes);
        json_reader reader{bytes};
        const json instance = read ? reader.value() : json();
        if (!read || reader.failed || instance.type != json::kind::object)
        {
            std::fprintf(stderr, "%s: not a readable instance\n", file.string().c_str());
            all_valid = false;
            continue;
        }
        const double height = instance["strip_height"].number;
        std::vector<t_item> items;
        for (const json& j : instance["items"].items)
        {
            t_item item;
            item.demand = static_cast<int>(j["demand"].number);
            for (const json& angle : j["allowed_orientations"].items)
                item.angles.push_back(angle.number);
            for (const json& point : j["shape"]["data"].items)
                if (point.items.size() == 2)
                    item.points.emplace_back(point.items[0].number, point.items[1].number);
            item.area = polygon_area(item.points);
            items.push_back(item);
        }
        for (double level : levels)
            for (double fraction : resolutions)
            {
                std::vector<t_row> runs;
                for (int r = 0; r < repeat; ++r)
                    runs.push_back(nest(items, height, static_cast<int>(level), fraction * height));
                std::sort(runs.begin(), runs.end(),
                          [](const t_row& a, const t_row& b) { return a.seconds < b.seconds; });
                const t_row& row = runs[runs.size() / 2];
                all_valid = all_valid && row.valid && row.placed == row.units;
                std::printf("%s\t%d\t%g\t%d\t%d\t%.4f\t%.2f\t%.2f\t%s\n", file.filename().string().c_str(),
                            static_cast<int>(level), fraction, row.units, row.placed, row.length, row.density,
                            row.seconds, row.valid ? "yes" : "NO");
                std::fflush(stdout);
            }
    }
    return all_valid ? 0 : 1;
}
