import { printingWords } from './printingWords.ts'

// A device's print settings for one output purpose, and their normalised form.

export { PrintPurposes, PrintProviders, type PrintPurpose, type PrintProvider } from './printProviders.ts'
import { PrintPurposes, PrintProviders, type PrintPurpose, type PrintProvider } from './printProviders.ts'

// A provider as the screens name it on this machine; an unknown id as it is.
export const providerText = (value: string): string => (printingWords().providers as Readonly<Record<string, string>>)[value] ?? value

export const RenderStrategies = [
  { value: 'exact-media', label: 'Exact media size' },
  { value: 'driver-form', label: 'Printer driver form' },
  { value: 'full-page-scaled', label: 'Full page, scaled by printer' },
  { value: 'raster-at-dpi', label: 'Raster image at printer DPI' },
] as const
export type RenderStrategy = (typeof RenderStrategies)[number]['value']

export interface PrintProfile {
  id: PrintPurpose
  label: string
  purpose: PrintPurpose
  printerName: string
  mediaWidthMm: number
  mediaHeightMm: number | null
  printableWidthMm: number
  marginTopMm: number
  marginRightMm: number
  marginBottomMm: number
  marginLeftMm: number
  orientation: 'portrait' | 'landscape'
  copies: number
  dpi: number
  printProvider: PrintProvider
  renderStrategy: RenderStrategy
  escPosCut: boolean
  escPosFeedLines: number
  [member: string]: unknown
}

export type PrintProfileSet = Record<PrintPurpose, PrintProfile>

const common = { printerName: '', orientation: 'portrait', copies: 1, printProvider: 'webview2' } as const

export const DefaultProfiles: Readonly<PrintProfileSet> = {
  receipt: {
    ...common,
    id: 'receipt',
    label: 'Receipt printer',
    purpose: 'receipt',
    mediaWidthMm: 80,
    mediaHeightMm: null,
    printableWidthMm: 72,
    marginTopMm: 2,
    marginRightMm: 4,
    marginBottomMm: 2,
    marginLeftMm: 4,
    dpi: 203,
    renderStrategy: 'driver-form',
    escPosCut: true,
    escPosFeedLines: 4,
  },
  label: {
    ...common,
    id: 'label',
    label: 'Label / barcode printer',
    purpose: 'label',
    mediaWidthMm: 50.8,
    mediaHeightMm: 25.4,
    printableWidthMm: 48.8,
    marginTopMm: 1,
    marginRightMm: 1,
    marginBottomMm: 1,
    marginLeftMm: 1,
    dpi: 203,
    renderStrategy: 'exact-media',
    escPosCut: false,
    escPosFeedLines: 1,
  },
  office: {
    ...common,
    id: 'office',
    label: 'Office / document printer',
    purpose: 'office',
    mediaWidthMm: 210,
    mediaHeightMm: 297,
    printableWidthMm: 180,
    marginTopMm: 15,
    marginRightMm: 15,
    marginBottomMm: 15,
    marginLeftMm: 15,
    dpi: 300,
    renderStrategy: 'driver-form',
    escPosCut: false,
    escPosFeedLines: 0,
  },
}

export function isPrintPurpose(value: unknown): value is PrintPurpose {
  return typeof value === 'string' && (PrintPurposes as readonly string[]).includes(value)
}

// The ordinary number conversion, clamped; a non-finite result takes the fallback.
export function clampNumber(value: unknown, minimum: number, maximum: number, fallback: number): number {
  const converted = Number(value)
  if (!Number.isFinite(converted)) return fallback
  return Math.min(maximum, Math.max(minimum, converted))
}

const rounded = (value: unknown, minimum: number, maximum: number, fallback: number): number =>
  Math.round(clampNumber(value, minimum, maximum, fallback))

function clampHeight(value: unknown, fallback: number | null): number | null {
  return Number.isFinite(Number(value)) ? clampNumber(value, 10, 1000, 10) : fallback
}

function providerFor(value: unknown, purpose: PrintPurpose, fallback: PrintProvider): PrintProvider {
  const found = PrintProviders.find((provider) => provider.value === value)
  return found && (found.purposes as readonly string[]).includes(purpose) ? found.value : fallback
}

function strategyOf(value: unknown, fallback: RenderStrategy): RenderStrategy {
  return RenderStrategies.find((strategy) => strategy.value === value)?.value ?? fallback
}

export function normalizePrintProfile(input: unknown, purpose: unknown): PrintProfile {
  const defaults = DefaultProfiles[isPrintPurpose(purpose) ? purpose : 'receipt']
  const given = (typeof input === 'object' && input !== null ? input : {}) as Record<string, unknown>
  const merged: Record<string, unknown> = { ...defaults, ...given }
  const height = merged.mediaHeightMm
  const mediaWidthMm = clampNumber(merged.mediaWidthMm, 20, 500, defaults.mediaWidthMm)
  const margin = (name: 'marginTopMm' | 'marginRightMm' | 'marginBottomMm' | 'marginLeftMm'): number =>
    clampNumber(merged[name], 0, 100, defaults[name])
  const marginLeftMm = margin('marginLeftMm')
  const marginRightMm = margin('marginRightMm')
  const printable = clampNumber(merged.printableWidthMm, 10, 500, defaults.printableWidthMm)
  return {
    ...merged,
    id: defaults.id,
    label: defaults.label,
    purpose: defaults.purpose,
    printerName: typeof merged.printerName === 'string' ? merged.printerName.trim() : defaults.printerName,
    mediaWidthMm,
    mediaHeightMm: height === null || height === '' ? null : clampHeight(height, defaults.mediaHeightMm),
    printableWidthMm: Math.min(printable, Math.max(10, mediaWidthMm - marginLeftMm - marginRightMm)),
    marginTopMm: margin('marginTopMm'),
    marginRightMm,
    marginBottomMm: margin('marginBottomMm'),
    marginLeftMm,
    orientation: merged.orientation === 'landscape' ? 'landscape' : 'portrait',
    copies: rounded(merged.copies, 1, 99, defaults.copies),
    dpi: rounded(merged.dpi, 72, 1200, defaults.dpi),
    printProvider: providerFor(merged.printProvider, defaults.purpose, defaults.printProvider),
    renderStrategy: strategyOf(merged.renderStrategy, defaults.renderStrategy),
    escPosCut: merged.escPosCut === undefined || merged.escPosCut === null ? defaults.escPosCut : merged.escPosCut === true,
    escPosFeedLines: rounded(merged.escPosFeedLines, 0, 20, defaults.escPosFeedLines),
  }
}

export function normalizePrintProfiles(input: unknown): PrintProfileSet {
  const given = (typeof input === 'object' && input !== null ? input : {}) as Partial<Record<string, unknown>>
  return {
    receipt: normalizePrintProfile(given.receipt, 'receipt'),
    label: normalizePrintProfile(given.label, 'label'),
    office: normalizePrintProfile(given.office, 'office'),
  }
}

export const printerNameText = (profile: Pick<PrintProfile, 'printerName'>): string => profile.printerName || printingWords().defaultPrinter
