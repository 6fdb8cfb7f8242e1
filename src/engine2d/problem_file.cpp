/*
 * Builds an in-memory XML tree whose data root holds parts, stock and rectangular technical
 * parameters, then writes it to path, tab-indented.
 */
#include "engine2d/rectangular_engine.h"

#include <pugixml.hpp>

bool t_rectangular_engine::save_problem(const char* path) const
{
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    write_parts_xml(data.append_child("parts"), parts);
    write_stock_xml(data.append_child("stock"), stock);
    parameters.write_xml(data.append_child("technical_parameters").append_child("rectangular"));
    return document.save_file(path, "\t");
}
