#pragma once

#include <string>
#include <typeinfo>

// The readable name of a type ("GameManager"), for log lines and default object names.
std::string TypeName(const std::type_info& type);
