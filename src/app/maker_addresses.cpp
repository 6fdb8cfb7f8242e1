/*
 * Holds the address constants; including the header gives these const pointers external linkage.
 */
#include "app/maker_addresses.h"

const char* const maker_web_site = "https://www.quillon.example";
const char* const product_page = "https://www.quillon.example/download";
const char* const default_version_address = "https://www.quillon.example/version.txt";
