// How well a sentence fits each goal of the library: the word stems the two
// share, weighed by how rare each stem is in the library, and the topic tags
// they share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/goal_library.h"
#include "drafting/topic_rules.h"

namespace lumaro {

// The word stems of a lower-case text: its words of three letters or more
// that are not stop words, with plural, -ly, -ing, -ed and -e endings and a
// doubled last consonant taken off ("walking" and "walked" are "walk").
std::vector<std::string> wordStems(std::string_view lower);

struct LibraryFit {
  const LibraryGoal* goal = nullptr;
  double words = 0;  // shared stems, rarer ones counting more
  double score = 0;  // words plus shared tags
  double cover = 0;  // the share of the goal's want stems the sentence holds
};

// Every library goal's fit to the sentence's stems and matching topics, in
// library order. The library's stems and their counts are read once.
std::vector<LibraryFit> libraryFits(const std::vector<std::string>& sentenceStems,
                                    const std::vector<TopicMatch>& topics);

// Whether at least half of a label's stems (leaving out the unit's stem) are
// among the given stems.
bool labelFits(std::string_view label, std::string_view unit, const std::vector<std::string>& stems);

}  // namespace lumaro
