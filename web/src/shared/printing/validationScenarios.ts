import type { PhysicalCheck } from './printerChecks.ts'
import { normalizePrintProfile, type PrintProfile, type PrintProfileSet, type PrintPurpose } from './printProfile.ts'

export interface ValidationScenario {
  id: string
  label: string
  purpose: PrintPurpose
  description: string
  expectedOutput: string
  overrides: Partial<PrintProfile>
  checks: readonly PhysicalCheck[]
}

const page = (
  mediaWidthMm: number,
  mediaHeightMm: number | null,
  printableWidthMm: number,
  [marginTopMm, marginRightMm, marginBottomMm, marginLeftMm]: readonly number[],
  renderStrategy: PrintProfile['renderStrategy'],
): Partial<PrintProfile> => ({
  mediaWidthMm,
  mediaHeightMm,
  printableWidthMm,
  marginTopMm,
  marginRightMm,
  marginBottomMm,
  marginLeftMm,
  orientation: 'portrait',
  copies: 1,
  renderStrategy,
})

const receiptRoll = (width: number, printable: number, strategy: PrintProfile['renderStrategy']): Partial<PrintProfile> =>
  page(width, null, printable, [2, 4, 2, 4], strategy)

const ReceiptChecks: readonly PhysicalCheck[] = [
  { id: 'border', text: 'The complete border is visible with no left or right clipping.' },
  { id: 'ruler', text: 'The printed ruler matches a physical ruler.' },
  { id: 'content', text: 'Item columns, small text, and totals remain clear.' },
  { id: 'feed', text: 'The final marker feeds to the correct cut or tear position.' },
]

export const ValidationScenarios: readonly ValidationScenario[] = [
  {
    id: 'receipt-58-exact',
    label: '58 mm exact-media receipt',
    purpose: 'receipt',
    description: 'For drivers that expect the real narrow roll width.',
    expectedOutput: '58 mm custom page, 50 mm printable width',
    overrides: receiptRoll(58, 50, 'exact-media'),
    checks: ReceiptChecks,
  },
  {
    id: 'receipt-80-exact',
    label: '80 mm exact-media receipt',
    purpose: 'receipt',
    description: 'For standard thermal drivers using the physical roll size.',
    expectedOutput: '80 mm custom page, 72 mm printable width',
    overrides: receiptRoll(80, 72, 'exact-media'),
    checks: ReceiptChecks,
  },
  {
    id: 'receipt-a4-condensed',
    label: 'A4-condensing thermal driver',
    purpose: 'receipt',
    description: 'For thermal drivers that require an A4 source page and condense it to the roll.',
    expectedOutput: 'A4 source condensed to a 58 mm receipt without clipping',
    overrides: receiptRoll(58, 50, 'full-page-scaled'),
    checks: [
      ...ReceiptChecks,
      { id: 'condensed', text: 'The driver condenses the A4 source to the full thermal width without miniature or cropped output.' },
    ],
  },
  {
    id: 'label-configured-media',
    label: 'Configured product label',
    purpose: 'label',
    description: 'Uses the current Label profile dimensions, DPI, margins, and render strategy.',
    expectedOutput: 'One aligned label with readable text and a scannable Code 128 barcode',
    overrides: { copies: 1 },
    checks: [
      { id: 'border', text: 'The border fits completely inside one physical label.' },
      { id: 'content', text: 'Product text and price remain legible without overflow.' },
      { id: 'barcode', text: 'QUILLMAR012345 scans successfully as Code 128.' },
      { id: 'feed', text: 'Exactly one label advances and the next label aligns correctly.' },
    ],
  },
  {
    id: 'office-a4-driver',
    label: 'A4 office document',
    purpose: 'office',
    description: 'Uses the office driver form without Quillmar forcing a custom thermal page.',
    expectedOutput: 'One A4 sheet with correct orientation and all edge markers',
    overrides: page(210, 297, 180, [15, 15, 15, 15], 'driver-form'),
    checks: [
      { id: 'edges', text: 'All four page-edge markers are visible.' },
      { id: 'ruler', text: 'The 100 mm ruler measures correctly.' },
      { id: 'content', text: 'Text, table borders, and grey blocks are sharp and aligned.' },
      { id: 'page', text: 'The output uses one A4 sheet in portrait orientation without unwanted scaling.' },
    ],
  },
]

export function findScenario(id: string): ValidationScenario {
  const scenario = ValidationScenarios.find((candidate) => candidate.id === id)
  if (!scenario) throw new Error(`Unknown printer validation scenario: ${id}`)
  return scenario
}

export function scenarioProfile(scenario: ValidationScenario, profiles: PrintProfileSet): PrintProfile {
  const saved = normalizePrintProfile(profiles[scenario.purpose], scenario.purpose)
  const { printerName, dpi, printProvider } = saved
  return normalizePrintProfile({ ...saved, ...scenario.overrides, printerName, dpi, printProvider }, scenario.purpose)
}
