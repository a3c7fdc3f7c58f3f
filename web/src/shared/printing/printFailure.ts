import { printingWords } from './printingWords.ts'

export type { PrintFailureCode } from './printFailureCodes.ts'
import type { PrintFailureCode } from './printFailureCodes.ts'

export interface PrintFailure {
  code: PrintFailureCode
  message: string
  retryable: boolean
  autoRetryable: boolean
  duplicateRisk: boolean
  action: string
}

interface Rule {
  code: PrintFailureCode
  contains: readonly string[]
  retryable: boolean
  autoRetryable: boolean
  duplicateRisk: boolean
  action: string
}

// The host's own words decide whether paper may already have been printed.
const Rules: readonly Rule[] = [
  {
    code: 'outcome-unknown',
    contains: ['timed out', 'callback closed unexpectedly'],
    retryable: false,
    autoRetryable: false,
    duplicateRisk: true,
    action: 'Check the Windows print queue and physical paper before trying again to avoid a duplicate print.',
  },
  {
    code: 'printer-unavailable',
    contains: [
      'printer is unavailable',
      'printer is not present',
      'printer is not currently installed',
      'printer is offline',
      'select a printer',
    ],
    retryable: true,
    autoRetryable: false,
    duplicateRisk: false,
    action: 'Check printer power, connection, paper, and the Windows queue, then retry the original print action.',
  },
  {
    code: 'unsupported',
    contains: ['not support direct printing', 'printing is unavailable on this platform', 'native silent printing is not available'],
    retryable: false,
    autoRetryable: false,
    duplicateRisk: false,
    action: 'Use the installed Windows application or the browser print dialog.',
  },
  {
    code: 'render-host-failed',
    contains: ['create hidden print webview', 'access print webview', 'inject receipt html', 'render print webview'],
    retryable: true,
    autoRetryable: true,
    duplicateRisk: false,
    action: 'Quillmar can safely retry because the job failed before submission to Windows.',
  },
]

const SpoolerFailed: Omit<Rule, 'contains'> = {
  code: 'spooler-failed',
  retryable: false,
  autoRetryable: false,
  duplicateRisk: true,
  action: 'Check the Windows print queue before retrying because submission could not be confirmed.',
}

const PreparationFailed: Omit<Rule, 'contains'> = {
  code: 'preparation-failed',
  retryable: true,
  autoRetryable: false,
  duplicateRisk: false,
  action: 'Correct the reported problem and retry the original print action.',
}

export const MaxFailureMessageLength = 500

export function failureMessage(error: unknown): string {
  const carried = (error as { message?: unknown } | null)?.message
  const text = typeof error === 'string' ? error : typeof carried === 'string' ? carried : ''
  return (text || 'Unknown printing error').slice(0, MaxFailureMessageLength)
}

export function classifyPrintFailure(error: unknown, stage: string): PrintFailure {
  const message = failureMessage(error)
  const lowered = message.toLowerCase()
  const rule = Rules.find((candidate) => candidate.contains.some((part) => lowered.includes(part)))
  const { code, retryable, autoRetryable, duplicateRisk, action } = rule ?? (stage === 'submitting' ? SpoolerFailed : PreparationFailed)
  return { code, message, retryable, autoRetryable, duplicateRisk, action: printingWords().actions[code] ?? action }
}

export class PrintOperationalError extends Error implements PrintFailure {
  override readonly name = 'PrintOperationalError'
  readonly code: PrintFailureCode
  readonly retryable: boolean
  readonly autoRetryable: boolean
  readonly duplicateRisk: boolean
  readonly action: string
  constructor(
    failure: PrintFailure,
    readonly operationId: string,
    readonly attempts: number,
  ) {
    super(failure.message)
    this.code = failure.code
    this.retryable = failure.retryable
    this.autoRetryable = failure.autoRetryable
    this.duplicateRisk = failure.duplicateRisk
    this.action = failure.action
  }
}

// An error raised at a known stage of the tracked print.
export class StagedPrintError extends Error {
  constructor(
    message: string,
    readonly stage: string,
  ) {
    super(message)
  }
}
