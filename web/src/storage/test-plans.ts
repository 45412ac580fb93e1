// Small plans for the saving tests: blank, real (named) or the example, of a
// given lineage and time.
import type { Plan } from '../core/protocol';

export function blankPlan(lineage: number, updatedAt = lineage): Plan {
  return {
    schema: 1,
    updatedAt,
    profile: { name: '', mission: '', vision: '', onboardingDone: false, scorecardsSetUp: [], createdAt: lineage },
    settings: { businessTerms: false, theme: 'system', macCardDismissed: false },
    goals: [],
    measures: [],
    checkIns: [],
    actions: [],
    meDos: [],
    journal: [],
    lists: [],
    motivation: [],
    proposals: [],
    points: [],
    reflection: {},
    goalLines: {},
    assessment: {},
    style: {},
    personality: {},
    reviewsDone: [],
    isSample: false,
  };
}

export function realPlan(lineage: number, updatedAt = lineage, name = 'Ada'): Plan {
  const plan = blankPlan(lineage, updatedAt);
  return { ...plan, profile: { ...plan.profile, name } };
}

export function sample(updatedAt = 0): Plan {
  return { ...realPlan(5, updatedAt, 'Jordan'), isSample: true };
}
