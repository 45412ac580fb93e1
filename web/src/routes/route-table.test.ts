// The route table: each page's title, and where the back arrow leads.
import { describe, expect, it } from 'vitest';
import { documentTitle } from './document-title';
import { backTarget, pageTitle, type NamedScorecard } from './route-table';
import type { Route } from './route';

const goalsIn = [{ id: 'g1', scorecardId: 'money' as const }];

describe('backTarget', () => {
  it.each<[Route, Route | null]>([
    [{ name: 'goal', id: 'g1' }, { name: 'scorecard', id: 'money' }],
    [{ name: 'goal', id: 'gone' }, { name: 'plans' }],
    [{ name: 'goal' }, { name: 'plans' }],
    [{ name: 'scorecard', id: 'healthy' }, { name: 'plans' }],
    [{ name: 'newGoal', id: 'people' }, { name: 'scorecard', id: 'people' }],
    [{ name: 'newGoal' }, { name: 'plans' }],
    [{ name: 'review' }, { name: 'trends' }],
    [{ name: 'download' }, { name: 'settings' }],
    [{ name: 'kinfold', id: 'k1' }, { name: 'kinfold' }],
    [{ name: 'kinfold' }, null],
    [{ name: 'map' }, { name: 'home' }],
    ...(['home', 'plans', 'medos', 'notes', 'motivation', 'trends', 'approvals', 'community', 'start', 'settings'] as const).map(
      (name): [Route, null] => [{ name }, null],
    ),
  ])('from %o goes back to %o', (route, target) => {
    expect(backTarget(route, goalsIn)).toEqual(target);
  });
});

const goals = [
  { id: 'g1', name: '  Run a 5K  ' },
  { id: 'g2', name: '   ' },
];
const scorecards: NamedScorecard[] = [
  { id: 'healthy', name: 'Body and mind' },
  { id: 'people', name: 'Me and People' },
];

describe('pageTitle', () => {
  it.each<[Route, string]>([
    [{ name: 'home' }, 'Home'],
    [{ name: 'start' }, 'Getting Started'],
    [{ name: 'plans' }, 'Lumaro'],
    [{ name: 'newGoal', id: 'healthy' }, 'New goal'],
    [{ name: 'medos' }, 'Me Dos'],
    [{ name: 'notes' }, 'Me Notes'],
    [{ name: 'motivation' }, 'Motivation'],
    [{ name: 'review' }, 'Weekly review'],
    [{ name: 'approvals' }, 'Ovrin'],
    [{ name: 'trends' }, 'Reports'],
    [{ name: 'map' }, 'How it connects'],
    [{ name: 'community' }, 'Vo Vezizuvuv'],
    [{ name: 'kinfold' }, 'Kinfold'],
    [{ name: 'download' }, 'Get Lumaro'],
    [{ name: 'settings' }, 'Settings'],
    [{ name: 'scorecard', id: 'healthy' }, 'Body and mind'],
    [{ name: 'scorecard', id: 'work' }, 'Lumaro'],
    [{ name: 'scorecard' }, 'Lumaro'],
    [{ name: 'goal', id: 'g1' }, 'Run a 5K'],
    [{ name: 'goal', id: 'g2' }, 'Goal'],
    [{ name: 'goal', id: 'gone' }, 'Goal'],
    [{ name: 'goal' }, 'Goal'],
  ])('%o is titled %j', (route, title) => {
    expect(pageTitle(route, goals, scorecards)).toBe(title);
  });

  it('names a known group', () => {
    expect(pageTitle({ name: 'kinfold', id: 'k1' }, goals, scorecards, 'The Parks')).toBe('The Parks');
    expect(pageTitle({ name: 'kinfold', id: 'k1' }, goals, scorecards, ' ')).toBe('Kinfold');
  });

  it('gives the window its title', () => {
    expect(documentTitle('Me Dos')).toBe('Me Dos · Lumaro');
  });
});
