// Every model test reads terms as their own keys, so expected texts name the terms they come from.
#include "support/term_keys_environment.hpp"
