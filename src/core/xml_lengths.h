#pragma once
// Exact lengths and counts read from XML files. A length's text must be a
// whole length in the form the program writes ("3 3/8", "3.375", "0 -1/2",
// "-1/2"): a text the strict parse refuses ("1 2 3/4", "3 3/0", "2440 1/-3",
// "/2", "5 -1/2", "1.5 1/2", "-0 1/2") is never taken half-way. A count's
// text must pass the count rule (core/number_text.h): "2e3" is never read as
// 2, nor "1,000" as 1. While a t_xml_length_check lives on the reading
// thread, it records where such a text was, so that a loader can refuse the
// whole file naming the record and the field before it changes anything the
// user holds.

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
    static void record_count_failure(pugi::xml_node field);

  private:
    pugi::xml_node first_failure_;
    bool first_failure_is_count_ = false;
    t_xml_length_check* outer_ = nullptr;

    static void record(pugi::xml_node field, bool count);
};

// "parts > row 3", "results > rectangular > sheet 2 > pieces > piece 5": the
// record and the elements between it and the document's root, a list's rows
// always numbered, other records numbered when their parent holds several
// of them.
std::string xml_record_path(pugi::xml_node record);

// Why the count rule refuses the field's text, after the records above it:
// the reason a t_xml_length_check gives for it.
std::string xml_count_refusal(pugi::xml_node field);

// The field's text read strictly into `value`; on refusal the value is 0 and
// the failure is recorded for the checks on this thread.
bool read_xml_length(pugi::xml_node field, t_fractional_number& value);

// The field's text as a count from `minimum` on, white space around the
// digits passed over; false, recording nothing, when the count rule
// refuses it.
bool xml_count(pugi::xml_node field, long minimum, int32_t& value);
// The count in the child `name` of `parent`, from `minimum` on; `missing`
// when there is no such child. A text the count rule refuses gives `missing`
// too, and the failure is recorded for the checks on this thread.
int32_t read_xml_count(pugi::xml_node parent, const char* name, int32_t missing, long minimum);

// The text a length is written in: its text form when read_xml_length takes
// that back, else the same value in a form it does: a whole and a proper
// fraction ("5 -1/2" typed into a grid as "4 1/2"), or, for a decimal whole
// beside a fraction, the real ("1.5 1/2" as "2"). No file the program writes
// is refused when it is read again.
std::string xml_length_text(const t_fractional_number& value);
