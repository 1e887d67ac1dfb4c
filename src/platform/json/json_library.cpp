// Boost.JSON built into the program instead of linked as a shared library: its parser and
// serializer are compiled with the program's own options and called without the shared library's
// indirection, which the message decoding and the configuration document measurably gain from.
#include <boost/json/src.hpp>
