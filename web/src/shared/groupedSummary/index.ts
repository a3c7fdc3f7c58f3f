export { chosenDimensions, dateDimensions, groupKeyOf, KeySeparator, monthKey, NoValue, quarterKey, summarise, weekKey, type GroupDimension, type GroupFigures, type GroupSummary } from './groupKeys.ts'
export { GroupByChoice, GroupedSummaryTable } from './GroupedSummary.tsx'
