import { NativeStorageService } from '../../platform/storage/nativeStorageService.ts'
import { createOperationId } from '../../platform/telemetry/operationId.ts'
import { TelemetryLogger } from '../../platform/telemetry/telemetryLogger.ts'
import { createTestPage } from './calibrationPage.ts'
import { PrintDispatcher } from './printDispatcher.ts'
import { allChecked } from './printerChecks.ts'
import { MaxFailureMessageLength } from './printFailure.ts'
import { printerNameText, type PrintProfile, type PrintProfileSet, type PrintPurpose } from './printProfile.ts'
import { getScopedStorageKey, nowIso, PrinterStorage } from './printerScope.ts'
import { profileFingerprint } from './profileFingerprint.ts'
import { findScenario, scenarioProfile, ValidationScenarios } from './validationScenarios.ts'

export const PrinterValidationUpdatedEvent = 'quillmar:printer-validation-updated'

export type ScenarioStatus = 'pending' | 'passed' | 'failed' | 'print-failed'
export type ScenarioState = 'untested' | 'stale' | ScenarioStatus

export interface ScenarioError {
  code: string
  message: string
  action: string
}

export interface ValidationScenarioResult {
  version: 1
  scenarioId: string
  status: ScenarioStatus
  purpose: PrintPurpose
  profileFingerprint: string
  printerName: string
  profileSnapshot: PrintProfile
  checks: Record<string, boolean>
  operationId: string | null
  provider: string | null
  error: ScenarioError | null
  printedAt: string | null
  verifiedAt: string | null
}

export type ValidationResults = Record<string, ValidationScenarioResult>

export interface ResultMeta {
  operationId?: string | null
  provider?: string | null
  error?: ScenarioError | null
}

const Version = 1
const Statuses: readonly string[] = ['pending', 'passed', 'failed', 'print-failed']
let writeQueue: Promise<unknown> = Promise.resolve()

const storageKey = (): Promise<string> => getScopedStorageKey(PrinterStorage.validation, Version)

async function loadResults(): Promise<ValidationResults> {
  const stored = (await NativeStorageService.getItem(await storageKey())) as { results?: unknown } | null
  const results = stored?.results
  return typeof results === 'object' && results !== null ? (results as ValidationResults) : {}
}

// Each write waits for the one before it, ignoring its failure, so that
// read-modify-write cycles never interleave.
function queued<T>(work: () => Promise<T>): Promise<T> {
  const next = writeQueue.then(work)
  writeQueue = next.catch(() => undefined)
  return next
}

function errorDetails(error: unknown): ScenarioError {
  const carried = error as { code?: unknown; action?: unknown; message?: unknown } | null
  const message = error instanceof Error ? error.message : String(error)
  return {
    code: typeof carried?.code === 'string' ? carried.code : 'validation-print-failed',
    message: message.slice(0, MaxFailureMessageLength),
    action: typeof carried?.action === 'string' && carried.action ? carried.action : 'Correct the printer problem and run this scenario again.',
  }
}

export const UnsupportedValidationText = 'Cross-device validation requires the installed Windows application.'

export const PrinterValidationMatrix = {
  getStorageKey: storageKey,
  loadResults,

  scenarioState(scenarioId: string, profiles: PrintProfileSet, results: ValidationResults): ScenarioState {
    const result = results[scenarioId] as ValidationScenarioResult | undefined
    if (!result) return 'untested'
    if (result.profileFingerprint !== profileFingerprint(scenarioProfile(findScenario(scenarioId), profiles))) return 'stale'
    return result.status
  },

  async saveResult(
    scenarioId: string,
    profiles: PrintProfileSet,
    status: string,
    checks: Record<string, boolean> = {},
    meta: ResultMeta = {},
  ): Promise<ValidationScenarioResult> {
    const scenario = findScenario(scenarioId)
    if (!Statuses.includes(status)) throw new Error(`Unsupported printer validation status: ${status}`)
    return queued(async () => {
      const profile = scenarioProfile(scenario, profiles)
      const fingerprint = profileFingerprint(profile)
      const results = await loadResults()
      const current = results[scenarioId] as ValidationScenarioResult | undefined
      const verdict = status === 'passed' || status === 'failed'
      if (verdict && (current?.status !== 'pending' || current.profileFingerprint !== fingerprint)) {
        throw new Error('Print this validation scenario before recording its physical result.')
      }
      if (status === 'passed' && !allChecked(scenario.checks, checks)) {
        throw new Error('Complete every physical check before passing this validation scenario.')
      }
      const now = nowIso()
      const record: ValidationScenarioResult = {
        version: Version,
        scenarioId,
        status: status as ScenarioStatus,
        purpose: scenario.purpose,
        profileFingerprint: fingerprint,
        printerName: printerNameText(profile),
        profileSnapshot: profile,
        checks: { ...checks },
        operationId: meta.operationId ?? current?.operationId ?? null,
        provider: meta.provider ?? current?.provider ?? null,
        error: meta.error ?? null,
        printedAt: status === 'pending' ? now : (current?.printedAt ?? null),
        verifiedAt: verdict ? now : null,
      }
      const all = { ...results, [scenarioId]: record }
      await NativeStorageService.setItem(await storageKey(), { version: Version, savedAt: now, results: all })
      window.dispatchEvent(new CustomEvent(PrinterValidationUpdatedEvent, { detail: { results: all } }))
      return record
    })
  },

  async runScenario(scenarioId: string, profiles: PrintProfileSet): Promise<ValidationScenarioResult> {
    const scenario = findScenario(scenarioId)
    const profile = scenarioProfile(scenario, profiles)
    const operationId = createOperationId(`printer-validation-${scenarioId}`)
    let reply
    try {
      reply = await PrintDispatcher.printHtml({
        html: createTestPage(profile, { validationTitle: scenario.label }),
        purpose: scenario.purpose,
        operationId,
        measureVariableHeight: profile.mediaHeightMm === null,
        profileOverride: profile,
      })
      if (reply.status === 'unsupported') throw new Error(UnsupportedValidationText)
    } catch (error) {
      try {
        await PrinterValidationMatrix.saveResult(scenarioId, profiles, 'print-failed', {}, { operationId, error: errorDetails(error) })
      } catch (storing) {
        TelemetryLogger.warning('printer.validation.failure_record_failed', 'Printer validation failure could not be stored', {
          operationId,
          scenarioId,
          error: String(storing),
        })
      }
      throw error
    }
    return PrinterValidationMatrix.saveResult(scenarioId, profiles, 'pending', {}, { operationId, provider: reply.provider })
  },

  buildDiagnostics(profiles: PrintProfileSet, results: ValidationResults) {
    return ValidationScenarios.map((scenario) => ({
      id: scenario.id,
      label: scenario.label,
      purpose: scenario.purpose,
      expectedOutput: scenario.expectedOutput,
      state: PrinterValidationMatrix.scenarioState(scenario.id, profiles, results),
      result: results[scenario.id] ?? null,
    }))
  },
} as const
