// Runs the boundary's contract fixtures natively. The page runs the very same
// files through the WebAssembly module, so both sides answer alike.
//
// Each file is a list of steps {"shows": ..., "request": ..., "response": ...},
// run in order on a fresh store; "shows" says in a line what the step shows. With LUMARO_CONTRACT_REWRITE set, the files are written
// back with the answers given (scripts/contract-rewrite.sh): for a change
// meant to change answers, read the difference before keeping it.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "api/handle.h"
#include "plan/canonical_json.h"

namespace lumaro {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> contractFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(LUMARO_CONTRACT_DIR))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

class Contract : public testing::TestWithParam<fs::path> {};

TEST_P(Contract, AnswersAsTheFixtureSays) {
  // Fixtures hold local dates ("Last changed ..."); they are written for UTC.
  setenv("TZ", "UTC", 1);
  tzset();
  rapidjson::Document steps;
  steps.Parse<rapidjson::kParseFullPrecisionFlag>(readFile(GetParam()).c_str());
  ASSERT_TRUE(steps.IsArray()) << GetParam() << " is not a list of steps";
  for (const rapidjson::Value& step : steps.GetArray())
    ASSERT_TRUE(step.HasMember("shows") && step["shows"].IsString())
        << GetParam().filename() << ": every step says in a line what it shows";

  const bool rewrite = std::getenv("LUMARO_CONTRACT_REWRITE") != nullptr;
  CoreState state;
  for (rapidjson::SizeType i = 0; i < steps.Size(); ++i) {
    rapidjson::Value& step = steps[i];
    // A step may attach a text beside its request, as the page does for a file's text.
    std::optional<std::string_view> attached;
    if (step.HasMember("text") && step["text"].IsString())
      attached = std::string_view(step["text"].GetString(), step["text"].GetStringLength());
    std::string answer = handle(state, canonicalJson(step["request"]), 0, attached);
    rapidjson::Document got;
    got.Parse<rapidjson::kParseFullPrecisionFlag>(answer.c_str());
    ASSERT_FALSE(got.HasParseError()) << answer;
    if (rewrite) {
      step["response"].CopyFrom(got, steps.GetAllocator());
      continue;
    }
    EXPECT_TRUE(got == step["response"]) << "step " << i + 1 << " of " << GetParam().filename() << ": "
                                         << (step.HasMember("shows") ? step["shows"].GetString() : "")
                                         << "\n  got:      " << answer
                                         << "\n  expected: " << canonicalJson(step["response"]);
  }
  if (rewrite) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    steps.Accept(writer);
    std::ofstream(GetParam(), std::ios::binary) << text.GetString();
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Contract, testing::ValuesIn(contractFiles()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                           std::string name = info.param.stem().string();
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace lumaro
