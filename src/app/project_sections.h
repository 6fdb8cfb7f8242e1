#pragma once
// The application's records in a project file: the data model reads and
// writes the sections it does not own through t_xml_section, and takes the
// captions of its text exports as plain texts. These adapters connect the
// settings records and the UI text table to it.

#include "model/csv_captions.h"
#include "model/project_file.h"

#include <pugixml.hpp>

template <typename T> class t_xml_section_of : public t_xml_section
{
  public:
    explicit t_xml_section_of(T& record) : record(record) {}
    bool write_xml(pugi::xml_node element) const override { return record.write_xml(element); }
    bool read_xml(pugi::xml_node element) override { return record.read_xml(element); }

  private:
    T& record;
};

// The captions of the model's text exports in the language now shown.
t_csv_captions csv_captions_from_ui_texts();
