#pragma once
// The publisher's agreement data, authored for its notice screens; no game code reads it.
#include <string>

namespace cb {

struct AgreementDataSO {
  enum class ShowType { text = 0, picture = 1 };

  std::string companyName;
  std::string contactText;
  std::string registrationNumber;
  std::string firstImage;   // sprite names
  std::string secondImage;
  ShowType showType = ShowType::text;
};

}  // namespace cb
