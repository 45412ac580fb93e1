// The proposals one run raises, and the rules every kind passes first: a key
// is never raised twice, at most one proposal of a kind waits about the same
// goal or scorecard (or at all, for kinds about the whole plan), and a run
// raises at most six.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "plan/ids.h"
#include "plan/records.h"

namespace lumaro {

inline constexpr std::size_t kProposalsPerRun = 6;

// Where the new proposals' and options' ids come from.
struct ProposalIds {
  Mulberry32& random;
  Time now;
};

struct Raising {
  const Plan& plan;
  ProposalIds ids;
  Time createdAt;  // noon of the day of the run
  std::vector<Proposal> added;
};

struct Offer {
  std::string label;
  std::string change;  // canonical JSON text
};

// What a proposal is about, for the rule of one waiting proposal per thing.
struct About {
  std::optional<std::string> goalId;
  std::optional<ScorecardId> scorecardId;
};

// True once the run has raised as many as it may.
bool runIsFull(const Raising& raising);

// Whether a proposal of the kind with the key may still be raised: the run
// is not full, no proposal in the plan or this run holds the key, and none
// of the kind waits about the same thing.
bool mayRaise(const Raising& raising, ProposalKind kind, const std::string& key, const About& about = {});

// Adds the proposal, waiting, with fresh ids; one without offers is not added.
void raise(Raising& raising, ProposalKind kind, std::string key, std::string title, std::string reason,
           std::vector<Offer> offers, const About& about = {});

}  // namespace lumaro
