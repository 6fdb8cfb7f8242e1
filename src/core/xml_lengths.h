#pragma once
// Exact lengths read from XML files. The text must be a whole length in the
// form the program writes ("3 3/8", "3.375", "0 -1/2", "-1/2"): a text the
// strict parse refuses ("1 2 3/4", "3 3/0", "2440 1/-3", "/2", "5 -1/2",
// "1.5 1/2") is never taken half-way. While a
// t_xml_length_check lives on the reading thread, it records where such a
// text was, so that a loader can refuse the whole file naming the record and
// the field before it changes anything the user holds.

#include "core/fractional_number.h"

#include <pugixml.hpp>

#include <string>

class t_xml_length_check
{
  public:
    t_xml_length_check();
    ~t_xml_length_check();
    t_xml_length_check(const t_xml_length_check&) = delete;
    t_xml_length_check& operator=(const t_xml_length_check&) = delete;

    bool passed() const { return !first_failure_; }
    // Where the first refused length was and what it held, for the user:
    // the records above it (a list's "row" with its number), the field and
    // its text; empty when every length read.
    std::string reason() const;

    // Every check living on this thread learns of the field.
    static void record_failure(pugi::xml_node field);

  private:
    pugi::xml_node first_failure_;
    t_xml_length_check* outer_ = nullptr;
};

// The field's text read strictly into `value`; on refusal the value is 0 and
// the failure is recorded for the checks on this thread.
bool read_xml_length(pugi::xml_node field, t_fractional_number& value);

// The text a length is written in: its text form when read_xml_length takes
// that back, else the same value in a form it does: a whole and a proper
// fraction ("5 -1/2" typed into a grid as "4 1/2"), or, for a decimal whole
// beside a fraction, the real ("1.5 1/2" as "2"). No file the program writes
// is refused when it is read again.
std::string xml_length_text(const t_fractional_number& value);
