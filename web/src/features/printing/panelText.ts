import { TelemetryLogger } from '../../platform/telemetry/telemetryLogger.ts'
import type { CertificationState } from '../../shared/printing/certifications.ts'
import { printProblem } from '../../shared/printing/printProblem.ts'
import type { ScenarioState } from '../../shared/printing/validationMatrix.ts'

export const plural = (count: number, word: string): string => `${String(count)} ${word}${count === 1 ? '' : 's'}`

export const CertificationStateLabels: Readonly<Record<CertificationState, string>> = {
  untested: 'Not certified',
  pending: 'Awaiting physical checks',
  certified: 'Certified',
  failed: 'Certification failed',
  stale: 'Retest required',
}

export const ScenarioStateLabels: Readonly<Record<ScenarioState, string>> = {
  untested: 'Not tested',
  pending: 'Awaiting physical checks',
  passed: 'Passed',
  failed: 'Failed',
  stale: 'Retest required',
  'print-failed': 'Print failed',
}

export const PurposeSubtitles = {
  receipt: 'Variable-height thermal roll',
  label: 'Labels and barcode output',
  office: 'A4 and standard documents',
} as const

export type Tone = 'success' | 'information' | 'warning' | 'error'
export interface PanelMessage {
  tone: Tone
  text: string
  // The host's own words, shown folded away.
  details?: string
}

export const errorText = (error: unknown): string => (error instanceof Error ? error.message : String(error))

// A failure of the host's printing: plain words after the lead, the host's text in the details and the log.
export function printFailureMessage(lead: string, error: unknown): PanelMessage & { details: string } {
  const problem = printProblem(error)
  TelemetryLogger.warning('print.panel.failed', lead, { error: problem.details })
  return { tone: 'error', text: `${lead}: ${problem.text}`, details: problem.details }
}
