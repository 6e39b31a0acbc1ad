#pragma once

// The start of every test of a dialog or a form: the standard paths in test mode, the C locale,
// and the two Lato faces the forms name registered, so that texts measure the same everywhere.
// False when a face cannot be registered.
bool setUpFormTests();
