#pragma once

// How a number field stores and shows its value: a plain number, or game money shown as display
// money (times the currency multiplier, without the symbol). Currency differs from FCurrency only
// where the character editor's cash steps round a typed amount.
enum class NumberFieldUnit { None, FCurrency, Currency };
