// @vitest-environment node
// Every command the page knows (the keys of its Commands and TextCommands) is answered by
// the core, and every command the core answers is typed, in the file of its
// domain (protocol/{domain}.ts mirrors the core's command tables). The page's
// names are read from its own types with the TypeScript checker.
import { readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import ts from 'typescript';
import { describe, expect, it } from 'vitest';
import { planOperationNames } from '../store/plan-operations';
import { coreBuilt, startNodeCore } from './node-core';

const protocolDir = join(dirname(fileURLToPath(import.meta.url)), 'protocol');
const domainFiles = readdirSync(protocolDir).filter((name) => name.endsWith('.ts') && name !== 'index.ts');

/** The property names of each exported type alias whose name ends in "Commands", by file stem. */
function typedCommands(): Map<string, Map<string, string[]>> {
  const files = domainFiles.map((name) => join(protocolDir, name)).concat(join(protocolDir, 'index.ts'));
  const program = ts.createProgram(files, { strict: true, noEmit: true, target: ts.ScriptTarget.ES2022 });
  const checker = program.getTypeChecker();
  const byFile = new Map<string, Map<string, string[]>>();
  for (const file of files) {
    const source = program.getSourceFile(file);
    const module = source && checker.getSymbolAtLocation(source);
    if (!module) throw new Error(`${file} could not be read.`);
    const types = new Map<string, string[]>();
    for (const symbol of checker.getExportsOfModule(module)) {
      if (!symbol.name.endsWith('Commands') || !(symbol.flags & ts.SymbolFlags.TypeAlias)) continue;
      const type = checker.getDeclaredTypeOfSymbol(symbol);
      types.set(symbol.name, checker.getPropertiesOfType(type).map((property) => property.name));
    }
    byFile.set(file.slice(protocolDir.length + 1, -'.ts'.length), types);
  }
  return byFile;
}

type Group = { domain: string; commands: string[] };

async function coreGroups(): Promise<Group[]> {
  const started = await startNodeCore();
  if (!started.ok) throw new Error(started.error);
  const answer = JSON.parse(started.value.handle(JSON.stringify({ command: 'commands', args: {} }))) as {
    ok: boolean;
    value: Group[];
  };
  expect(answer.ok).toBe(true);
  return answer.value;
}

describe.skipIf(!coreBuilt())('the boundary types and the core agree on the commands', () => {
  const typed = typedCommands();

  it('types every command the core answers, and the core answers every typed one', async () => {
    const index = typed.get('index');
    const all = [...(index?.get('Commands') ?? []), ...(index?.get('TextCommands') ?? [])].sort();
    const answered = (await coreGroups()).flatMap((group) => group.commands).sort();
    expect(all).toEqual(answered);
  });

  it('types each command in the file of its domain', async () => {
    for (const group of await coreGroups()) {
      const types = typed.get(group.domain);
      expect(types, `protocol/${group.domain}.ts`).toBeDefined();
      const own = [...(types?.values() ?? [])];
      expect(own, `protocol/${group.domain}.ts has one …Commands type`).toHaveLength(1);
      expect([...(own[0] ?? [])].sort(), group.domain).toEqual([...group.commands].sort());
    }
    expect(domainFiles.filter((name) => name !== 'records.ts')).toHaveLength((await coreGroups()).length);
  });

  it("gives the store a method for every command that changes the open plan", async () => {
    const groups = await coreGroups();
    const changing = groups
      .filter((group) => ['store', 'coaching', 'review-steps', 'start-steps'].includes(group.domain))
      .flatMap((group) => group.commands)
      .filter((name) => !['seedIds', 'setClock', 'plan'].includes(name));
    expect([...planOperationNames].sort()).toEqual(changing.sort());
  });
});
