#include "app/Commands.h"

namespace hd {

std::string DataDir(const Args& args) {
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--data") return args[i + 1];
    }
#ifdef HD_SOURCE_DATA_DIR
    return HD_SOURCE_DATA_DIR;
#else
    return "data";
#endif
}

}  // namespace hd
