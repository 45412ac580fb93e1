import { describe, expect, it } from 'vitest';
import { documentTitle, pageTitle, type NamedScorecard } from './page-title';
import type { Route } from './route';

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
