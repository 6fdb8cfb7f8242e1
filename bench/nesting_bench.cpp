// The true-shape nester on the classic strip-packing instances: each
// instance is nested on one sheet as wide as the strip's height and long
// enough for every item. The nester fills its sheets bottom-up, so the
// strip's length runs along the sheet's y; every item is turned a quarter
// turn with the strip, so that it keeps its own allowed orientations
// relative to the strip, and every layout is turned back into the strip's
// frame before it is judged by the independent checker and written out.
// One row per instance and setting: units, placed, the length used, the
// density (item area over strip height times length used, %), the best
// known density of reference.csv, the time, the nester's stated overlap
// tolerance, the step the checker judged at and its verdict.
//
//   nesting_bench [--levels 1,5] [--resolutions 0.01,0.005] [--repeat 3] [--out DIR]
//                 [--small-parts N] [--stop-after SECONDS] [--coarsest-check F] FOLDER_OR_FILE...
//
// Resolutions are fractions of the strip height. Each setting runs `repeat`
// times (the seed is fixed, so the layouts are the same); the time is the
// median of the nester's run alone. --out DIR writes each layout as
// DIR/<instance>.json (with several settings DIR/<instance>-l<level>-r<res>.json).
// --small-parts N nests N generated small parts instead of the files, and
// the peak memory of the process is printed at the end. --stop-after
// requests a stop from another thread that long after each run started and
// prints how long the run took to end after it.

#include "../tests/nesting/nest_check_adapter.h"
#include "../tests/support/nesting_layout_checker.h"
#include "model/true_shape_technical_parameters.h"
#include "nesting/true_shape_engine.h"

#include "core/file_reading.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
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

using t_points = std::vector<std::pair<double, double>>;

struct t_item
{
    int demand = 0;
    std::vector<double> angles;
    t_points points;
    double area = 0;
};

double polygon_area(const t_points& points)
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

struct t_placed_unit
{
    int item = 0;
    double angle = 0;
    t_points outline;
    std::vector<t_points> holes;
};

struct t_row
{
    int units = 0;
    int placed = 0;
    double length = 0;
    double density = 0;
    double seconds = 0;
    double tolerance = 0;
    double check_step = 0;
    bool valid = false;
    double stop_latency = -1;
    std::vector<t_placed_unit> layout;
};

constexpr double pi = 3.14159265358979323846;

// An outline as points, arcs and circles cut into short chords.
t_points points_of(const t_polygon& polygon)
{
    t_points out;
    for (int32_t i = 0; i < polygon.num_vertices; ++i)
    {
        const t_vertex& a = polygon.vertices[static_cast<size_t>(i)];
        out.emplace_back(a.x, a.y);
        const t_edge& e = polygon.edges[static_cast<size_t>(i)];
        if (!e.is_arc)
            continue;
        const t_vertex& b = polygon.vertices[static_cast<size_t>((i + 1) % polygon.num_vertices)];
        const double r = std::hypot(a.x - e.center.x, a.y - e.center.y);
        const double a0 = std::atan2(a.y - e.center.y, a.x - e.center.x);
        double sweep = std::atan2(b.y - e.center.y, b.x - e.center.x) - a0;
        // Direction 1 turns clockwise.
        if (e.direction == 1 && sweep > 0)
            sweep -= 2 * pi;
        if (e.direction != 1 && sweep < 0)
            sweep += 2 * pi;
        for (int k = 1; k < 16; ++k)
            out.emplace_back(e.center.x + r * std::cos(a0 + sweep * k / 16),
                             e.center.y + r * std::sin(a0 + sweep * k / 16));
    }
    return out;
}

t_points points_of(const t_circle& circle)
{
    t_points out;
    for (int k = 0; k < 64; ++k)
        out.emplace_back(circle.center.x + circle.radius * std::cos(2 * pi * k / 64),
                         circle.center.y + circle.radius * std::sin(2 * pi * k / 64));
    return out;
}

t_points points_of(const t_shape& shape)
{
    return shape.polygon ? points_of(*shape.polygon) : shape.circle ? points_of(*shape.circle) : t_points();
}

// From the sheet's frame (strip height along x, length along y) back to the
// strip's: (x, y) -> (y, height - x), a quarter turn clockwise.
void to_strip_frame(t_true_shape_placement& p, double height)
{
    p.rotate_about(t_point(), -90);
    if (p.polygon)
    {
        p.polygon->translate(0, height);
        p.polygon->update_bounding_box();
    }
    if (p.circle)
    {
        p.circle->translate(0, height);
        p.circle->update_bounding_box();
    }
    for (t_hole& h : p.holes)
    {
        h.shape.translate(0, height);
        h.shape.update_bounding_box();
    }
}

// The coarsest step the checker may judge at, as a fraction of the strip
// height (--coarsest-check): at the finest resolutions the checker's
// quarter band makes one check take many minutes.
double coarsest_check = 0;

// stop_after > 0: a stop is requested from another thread that many
// seconds after the run started, and the row's stop_latency is how long
// the run took to end after it.
t_row nest(const std::vector<t_item>& items, double height, int level, double resolution,
           double stop_after = 0)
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
    const double length = 2 * area / height + 2 * longest;
    engine.parts.allocate(units);
    int32_t index = 0;
    std::vector<int> row_of;
    for (size_t r = 0; r < items.size(); ++r)
    {
        // One outline per item, shared by its copies as the nester's own
        // identical units share theirs.
        t_polygon turned;
        // The quarter turn of the strip: (x, y) -> (-y, x).
        for (const auto& [x, y] : items[r].points)
            turned.vertices.emplace_back(-y, x);
        turned.num_vertices = static_cast<int32_t>(items[r].points.size());
        turned.edges.assign(items[r].points.size(), t_edge());
        const t_shared_form<std::optional<t_polygon>> outline(std::optional<t_polygon>(std::move(turned)));
        for (int copy = 0; copy < items[r].demand; ++copy)
        {
            t_true_shape_part& p = engine.parts.at(index);
            p.type = 0;
            p.initial_polygon = outline;
            p.allowed_angles = items[r].angles.empty() ? std::vector<double>{0} : items[r].angles;
            p.num_rotations = static_cast<int32_t>(p.allowed_angles.size());
            p.index = index++;
            row_of.push_back(static_cast<int>(r));
        }
    }
    engine.stock.allocate(1);
    t_true_shape_stock& sheet = engine.stock.at(0);
    sheet.type = 0;
    sheet.initial_polygon.emplace();
    t_bounding_box box;
    box.init_size(height, length);
    sheet.initial_polygon->set_rectangle_from_box(box);
    sheet.index = 0;
    const nest_check::outline strip =
        nest_check::outline::polygon({{0, 0}, {length, 0}, {length, height}, {0, height}});

    t_row row;
    row.units = units;
    std::map<int, nest_check::demand> demands;
    for (size_t r = 0; r < items.size(); ++r)
        demands[static_cast<int>(r)] = {items[r].demand, items[r].area};
    double checking = 0;
    t_true_shape_engine::t_callbacks callbacks;
    callbacks.finished = [&]
    {
        const auto start = std::chrono::steady_clock::now();
        std::vector<nest_check::sheet> checked;
        double end = 0;
        for (const t_true_shape_sheet_result& s : engine.results.sheets)
        {
            nest_check::sheet c;
            c.shape.outer = strip;
            for (int32_t i = 0; i < s.placed_count && static_cast<size_t>(i) < s.placements.size(); ++i)
            {
                t_true_shape_placement p = s.placements[static_cast<size_t>(i)];
                to_strip_frame(p, height);
                const int item = row_of[static_cast<size_t>(p.part_index)];
                const t_true_shape_part& part = engine.parts.at(p.part_index);
                t_placed_unit unit;
                unit.item = item;
                unit.angle = part.absolute_rotation_index[static_cast<size_t>(p.rotation_index)];
                unit.outline = p.polygon  ? points_of(*p.polygon)
                               : p.circle ? points_of(*p.circle)
                                          : t_points();
                for (const t_hole& h : p.holes)
                    unit.holes.push_back(points_of(h.shape));
                for (const auto& point : unit.outline)
                    end = std::max(end, point.first);
                row.layout.push_back(std::move(unit));
                const nest_check::outline outer =
                    p.polygon ? checked_outline(*p.polygon) : checked_outline(*p.circle);
                c.parts.push_back({item, checked_region(outer, p.holes)});
            }
            checked.push_back(c);
        }
        row.tolerance = engine.overlap_tolerance();
        row.check_step = nest_check_step(row.tolerance, resolution);
        if (coarsest_check > 0)
            row.check_step = std::max(row.check_step, coarsest_check * height);
        const nest_check::report report = nest_check::check(checked, demands, row.check_step);
        row.placed = report.placed;
        row.valid = report.valid();
        row.length = end;
        row.density = end > 0 ? 100 * report.placed_area / (height * end) : 0;
        if (!report.valid())
            std::fprintf(stderr, "%s", report.text().c_str());
        checking = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto start = std::chrono::steady_clock::now();
    std::atomic<bool> ended{false};
    std::chrono::steady_clock::time_point stopped_at{};
    std::thread stopper;
    if (stop_after > 0)
        stopper = std::thread(
            [&]
            {
                const auto due = start + std::chrono::duration<double>(stop_after);
                while (!ended && std::chrono::steady_clock::now() < due)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                stopped_at = std::chrono::steady_clock::now();
                engine.stop();
            });
    engine.run(callbacks);
    const auto finish = std::chrono::steady_clock::now();
    ended = true;
    if (stopper.joinable())
    {
        stopper.join();
        row.stop_latency =
            std::max(0.0, std::chrono::duration<double>(finish - stopped_at).count() - checking);
    }
    row.seconds = std::chrono::duration<double>(finish - start).count() - checking;
    return row;
}

void write_points(std::ostream& out, const t_points& points)
{
    out << "[";
    for (size_t i = 0; i < points.size(); ++i)
        out << (i ? ", " : "") << "[" << points[i].first << ", " << points[i].second << "]";
    out << "]";
}

bool write_layout(const std::filesystem::path& path, const std::string& name, double height, const t_row& row)
{
    std::ofstream out(path);
    out.precision(17);
    out << "{\"instance\": \"" << name << "\", \"strip_width\": " << height
        << ", \"length_used\": " << row.length << ", \"density\": " << row.density / 100
        << ", \"tolerance\": " << row.tolerance << ", \"parts\": [";
    for (size_t i = 0; i < row.layout.size(); ++i)
    {
        const t_placed_unit& u = row.layout[i];
        out << (i ? ",\n  " : "\n  ") << "{\"item\": " << u.item << ", \"angle\": " << u.angle
            << ", \"mirrored\": false, \"outline\": ";
        write_points(out, u.outline);
        out << ", \"holes\": [";
        for (size_t h = 0; h < u.holes.size(); ++h)
        {
            out << (h ? ", " : "");
            write_points(out, u.holes[h]);
        }
        out << "]}";
    }
    out << "\n]}\n";
    return static_cast<bool>(out);
}

struct t_instance
{
    std::string name;
    double height = 0;
    std::vector<t_item> items;
    double best_density = -1;
};

// N small parts (rectangles, right triangles and L shapes of 1 to 5 units,
// each free to take the four right angles) on a strip 40 high; a fixed
// sequence, so every run nests the same parts.
t_instance small_parts(int n)
{
    t_instance instance;
    instance.name = "small" + std::to_string(n);
    instance.height = 40;
    uint32_t state = 12345;
    const auto next = [&state](int range)
    {
        state = state * 1664525u + 1013904223u;
        return 1 + static_cast<int>((state >> 16) % static_cast<uint32_t>(range));
    };
    for (int i = 0; i < n; ++i)
    {
        t_item item;
        item.demand = 1;
        item.angles = {0, 90, 180, 270};
        const double w = next(5), h = next(5);
        switch (i % 3)
        {
        case 0:
            item.points = {{0, 0}, {w, 0}, {w, h}, {0, h}};
            break;
        case 1:
            item.points = {{0, 0}, {w, 0}, {0, h}};
            break;
        default:
            item.points = {{0, 0}, {w + 1, 0}, {w + 1, 1}, {1, 1}, {1, h + 1}, {0, h + 1}};
            break;
        }
        item.area = polygon_area(item.points);
        instance.items.push_back(item);
    }
    return instance;
}

// Best known densities by file name, from reference.csv beside the files.
std::map<std::string, double> best_known(const std::filesystem::path& folder)
{
    std::map<std::string, double> best;
    std::ifstream in(folder / "reference.csv");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line))
    {
        std::vector<std::string> cells;
        std::stringstream fields(line);
        std::string cell;
        while (std::getline(fields, cell, ','))
            cells.push_back(cell);
        if (cells.size() >= 6)
            best[cells[0]] = std::atof(cells[5].c_str());
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<double> levels = {1, 5};
    std::vector<double> resolutions = {0.01, 0.005};
    int repeat = 3;
    int small = 0;
    double stop_after = 0;
    std::filesystem::path out_dir;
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
        else if (arg == "--out" && a + 1 < argc)
            out_dir = argv[++a];
        else if (arg == "--stop-after" && a + 1 < argc)
            stop_after = std::atof(argv[++a]);
        else if (arg == "--coarsest-check" && a + 1 < argc)
            coarsest_check = std::atof(argv[++a]);
        else if (arg == "--small-parts" && a + 1 < argc)
            small = std::max(1, std::atoi(argv[++a]));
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
    std::vector<t_instance> instances;
    bool all_valid = true;
    for (const std::filesystem::path& file : files)
    {
        std::string bytes;
        const t_file_result read = read_file_bytes(file.string(), bytes);
        json_reader reader{bytes};
        const json data = read ? reader.value() : json();
        if (!read || reader.failed || data.type != json::kind::object)
        {
            std::fprintf(stderr, "%s: not a readable instance\n", file.string().c_str());
            all_valid = false;
            continue;
        }
        t_instance instance;
        instance.name = file.stem().string();
        instance.height = data["strip_height"].number;
        const std::map<std::string, double> best = best_known(file.parent_path());
        const auto known = best.find(file.filename().string());
        if (known != best.end())
            instance.best_density = known->second;
        for (const json& j : data["items"].items)
        {
            t_item item;
            item.demand = static_cast<int>(j["demand"].number);
            for (const json& angle : j["allowed_orientations"].items)
                item.angles.push_back(angle.number);
            for (const json& point : j["shape"]["data"].items)
                if (point.items.size() == 2)
                    item.points.emplace_back(point.items[0].number, point.items[1].number);
            // The first point is repeated at the end.
            if (item.points.size() > 1 && item.points.front() == item.points.back())
                item.points.pop_back();
            item.area = polygon_area(item.points);
            instance.items.push_back(item);
        }
        instances.push_back(std::move(instance));
    }
    if (small > 0)
        instances.push_back(small_parts(small));
    if (!out_dir.empty())
        std::filesystem::create_directories(out_dir);
    const bool one_setting = levels.size() * resolutions.size() == 1;
    std::printf(
        "instance\tlevel\tresolution\tunits\tplaced\tlength\tdensity\tbest_known\tseconds\ttolerance\t"
        "check_step\tvalid\n");
    for (const t_instance& instance : instances)
        for (double level : levels)
            for (double fraction : resolutions)
            {
                std::vector<t_row> runs;
                for (int r = 0; r < repeat; ++r)
                    runs.push_back(nest(instance.items, instance.height, static_cast<int>(level),
                                        fraction * instance.height, stop_after));
                std::sort(runs.begin(), runs.end(),
                          [](const t_row& a, const t_row& b) { return a.seconds < b.seconds; });
                const t_row& row = runs[runs.size() / 2];
                // A stopped run may leave units out.
                all_valid = all_valid && row.valid && (stop_after > 0 || row.placed == row.units);
                std::printf("%s\t%d\t%g\t%d\t%d\t%.4f\t%.2f\t%.2f\t%.3f\t%.3g\t%.3g\t%s\n",
                            instance.name.c_str(), static_cast<int>(level), fraction, row.units, row.placed,
                            row.length, row.density, instance.best_density, row.seconds, row.tolerance,
                            row.check_step, row.valid ? "yes" : "NO");
                if (stop_after > 0)
                    std::printf("stop requested after %g s, run ended %.3f s later\n", stop_after,
                                row.stop_latency);
                std::fflush(stdout);
                if (!out_dir.empty())
                {
                    std::ostringstream name;
                    name << instance.name;
                    if (!one_setting)
                        name << "-l" << static_cast<int>(level) << "-r" << fraction;
                    if (!write_layout(out_dir / (name.str() + ".json"), instance.name, instance.height, row))
                    {
                        std::fprintf(stderr, "%s: could not be written\n", name.str().c_str());
                        all_valid = false;
                    }
                }
            }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory\t%.1f MB\n", usage.ru_maxrss / 1024.0);
    return all_valid ? 0 : 1;
}
