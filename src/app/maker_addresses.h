#pragma once
// The maker's fixed addresses. Only these pages are ever opened in the
// browser, whatever a downloaded text says.

extern const char* const maker_web_site;
extern const char* const product_page;
// Where the update check reads the published version unless the settings
// name another address.
extern const char* const default_version_address;
