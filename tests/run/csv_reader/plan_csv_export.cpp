// Plans a small project whose free texts hold the separator, quotes and line
// ends, and writes its plan CSV with every table for the independent reader
// check (check_plan_csv.py), which knows the texts.
// Usage: plan_csv_export <file>
#include "run_test_support.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: plan_csv_export <file>\n");
        return 2;
    }
    struct text_part
    {
        const char* length;
        const char* width;
        const char* label;
        const char* customer;
    };
    const text_part parts[] = {{"600", "400", "st;rip", "Jo;nes"},
                               {"500", "300", "say \"hi\"", "plain"},
                               {"400", "200", "two\nlines", "a;\"b\"\r\nc"},
                               {"300", "250", "plain", ""}};
    t_analyzer analyzer;
    for (const text_part& p : parts)
    {
        t_part part = make_part(p.length, p.width, 2, "wood", p.label);
        part.customer = p.customer;
        analyzer.parts->rows.push_back(part);
    }
    analyzer.stock->rows = {make_stock("2000", "1000", 3, "wood", 0.0, "pa;nel \"A\"")};
    analyzer.technical_parameters->rectangular.cutter_thickness = number("4");
    use_fast_settings(analyzer);
    if (run_now(analyzer).status != run_status_done || analyzer.result_sheets.empty())
    {
        std::fprintf(stderr, "the project was not planned\n");
        return 1;
    }
    if (!analyzer.export_result_sheets_csv(argv[1], true, true, true))
    {
        std::fprintf(stderr, "%s was not written\n", argv[1]);
        return 1;
    }
    return 0;
}
