#pragma once
// The texts of the result screens ("Text/ja/Result"): the score line, the cause of the
// end of the run, the next button and one text per mission.
#include <string>
#include <vector>

namespace hd {

struct ResultTextMaster {
    std::string Message;  // {0} = the run's turn number
    std::string HeartCuase;
    std::string EnergyCuase;
    std::string MoneyCuase;
    std::string DropCuase;  // a saved run that is abandoned
    std::string Next;
    std::string Ticket;  // {0} = the lottery tickets held
    std::vector<std::string> Mission;  // by mission ID
};

}  // namespace hd
