#include "chosencrossword.h"

namespace gridplay {

QString chosenCrossword;

} // namespace gridplay
