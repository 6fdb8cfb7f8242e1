#pragma once
// Which grid column shows which logical column of a table: the 0-based column
// (for the "Other statistics" table, the row), -1 when the table has none.
// The working values are set at every start and never saved.

#include <cstdint>

struct t_parts_columns
{
    int32_t Index = -1, use_it = -1, Shape = -1, ShapeButton = -1, Length = -1, Width = -1, Quantity = -1,
            Material = -1, Label = -1, BandTop = -1, BandLeft = -1, BandBottom = -1, BandRight = -1,
            GrindingTop = -1, GrindingLeft = -1, GrindingBottom = -1, GrindingRight = -1, A1 = -1, A2 = -1,
            Customer = -1, Rotation = -1, Mirror = -1, Grain = -1, Color = -1;
};

struct t_stock_columns
{
    int32_t Index = -1, use_it = -1, Shape = -1, ShapeButton = -1, Length = -1, Width = -1, Quantity = -1,
            Material = -1, Label = -1, TrimTop = -1, TrimLeft = -1, TrimBottom = -1, TrimRight = -1,
            Priority = -1, Price = -1, Grain = -1;
};

// Only the size columns of the waste tables are used.
struct t_waste_columns
{
    int32_t length = -1, width = -1, quantity = -1;
};

struct t_results_columns
{
    int32_t Index = -1, Length = -1, Width = -1, Quantity = -1, Material = -1, Label = -1, Cuts = -1,
            Waste = -1, Waste_Percent = -1, relative_cuts = -1;
};

struct t_material_statistics_columns
{
    int32_t Index = -1, Material = -1, UtilizedSize = -1, ReusedWaste = -1, GarbageWaste = -1,
            SizeOfStock = -1, LengthOfCuts = -1, Price = -1, CountParts = -1;
};

struct t_misc_statistics_columns
{
    int32_t Index = -1, UtilizedSize = -1, ReusedWaste = -1, GarbageWaste = -1, UtilizedPercent = -1,
            SizeOfStock = -1, LengthOfCuts = -1, Price = -1, CountParts = -1, RunningTime = -1;
};

struct t_edge_bands_columns
{
    int32_t index = -1, name = -1, thickness = -1, price = -1, label = -1, quantity = -1, color = -1,
            button_color = -1;
};

struct t_extra_components_columns
{
    int32_t index = -1, name = -1, unit = -1, price = -1, quantity = -1, label = -1, color = -1,
            button_color = -1;
};

struct t_materials_columns
{
    int32_t index = -1, name = -1, thickness = -1, label = -1, color = -1, button_color = -1;
};

struct t_layouts_columns
{
    int32_t index = -1, length = -1, width = -1, quantity = -1, material = -1, pieces = -1, wastes = -1;
};

struct t_polygon_vertices_columns
{
    int32_t vertex_x = 0, vertex_y = 1, is_arc = 2, arc_direction = 3, arc_center_x = 4, arc_center_y = 5;
};
