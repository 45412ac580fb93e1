export type NumberCase = { value: number; input: string };
export function numberCases(count?: number, seed?: number): NumberCase[];
export function planWithNumbers(planText: string, cases: NumberCase[]): string;
export function writtenNumbers(planText: string): string[];
export function mismatches(cases: NumberCase[], written: string[]): string[];
