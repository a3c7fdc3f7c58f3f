import { callHost } from '../../platform/host/hostBridge.ts'
import { HostCommand } from '../../platform/host/hostCommands.ts'
import { is_desktop_host } from '../../platform/runtime/runtime.ts'
import { TelemetryLogger } from '../../platform/telemetry/telemetryLogger.ts'
import { injectMeasuredPageHeight, printThroughBrowserDialog } from './browserPrint.ts'
import { preparePrintDocument, type MediaOverride, type PreparedPrintDocument } from './printDocument.ts'
import { classifyPrintFailure, PrintOperationalError, StagedPrintError } from './printFailure.ts'
import { PrintJobHistory, type PrintJobStage, type PrintOutcome } from './printJobHistory.ts'
import { DefaultProfiles, normalizePrintProfile, printerNameText, type PrintProfile, type PrintPurpose } from './printProfile.ts'
import { profileFingerprint } from './profileFingerprint.ts'
import { ProfileStore } from './profileStore.ts'
import { OfficePrinterQuestion } from './officePrinterQuestion.ts'
import { listPrinters, validatePrinter, type PrinterValidation } from './printerInventory.ts'

export const PrinterValidationCacheMs = 300_000

export interface PrintOptions {
  html: string
  purpose: PrintPurpose
  operationId: string
  mediaOverride?: MediaOverride
  measureVariableHeight?: boolean
  profileOverride?: unknown
  forcePortraitMedia?: boolean
}

export type PrintReply = PrintOutcome & { operationId: string; attempts: number }

const running = new Map<string, Promise<PrintReply>>()
const validationCache = new Map<string, { reply: PrinterValidation; at: number }>()

const cacheKey = (name: string): string => name.trim().toLowerCase()

// History writes keep their order through the history's own queue and never fail a print.
function record(write: Promise<unknown>, event: string): void {
  write.catch((error: unknown) => {
    TelemetryLogger.warning(event, 'Print job history could not be updated', { error: String(error) })
  })
}

export function printSilentArguments(prepared: PreparedPrintDocument, operationId: string): Record<string, unknown> {
  const { profile, page } = prepared
  return {
    html: prepared.html,
    operationId,
    printerName: profile.printerName === '' ? null : profile.printerName,
    copies: profile.copies,
    printProvider: profile.printProvider,
    purpose: profile.purpose,
    dpi: profile.dpi,
    printableWidthMm: profile.printableWidthMm,
    escPosCut: profile.escPosCut,
    escPosFeedLines: profile.escPosFeedLines,
    renderStrategy: profile.renderStrategy,
    orientation: profile.orientation,
    measureVariableHeight: page.heightMm === null,
    minimumHeightMm: page.minimumHeightMm,
  }
}

async function submit(prepared: PreparedPrintDocument, operationId: string): Promise<PrintOutcome> {
  const { profile } = prepared
  if (!is_desktop_host()) {
    record(PrintJobHistory.updateJob(operationId, { status: 'submitting', stage: 'browser-dialog', attempts: 1 }), 'print.job.history.submit_failed')
    return printThroughBrowserDialog(prepared.html)
  }
  if (profile.printerName !== '') {
    record(PrintJobHistory.updateJob(operationId, { status: 'validating', stage: 'validating-printer' }), 'print.job.history.validation_failed')
    const validation = await PrintDispatcher.validateConfiguredPrinter(profile.printerName)
    if (!validation.valid) throw new StagedPrintError(validation.message, 'validating-printer')
  }
  record(PrintJobHistory.updateJob(operationId, { status: 'submitting', stage: 'submitting' }), 'print.job.history.submit_failed')
  const reply = await callHost<PrintOutcome>(HostCommand.printSilent, printSilentArguments(prepared, operationId))
  if (!reply.ok) throw new StagedPrintError(reply.error, 'submitting')
  return reply.value
}

async function trackedPrint(prepared: PreparedPrintDocument, purpose: PrintPurpose, operationId: string): Promise<PrintReply> {
  const { profile, page } = prepared
  const desktop = is_desktop_host()
  TelemetryLogger.info('print.route.selected', 'Print route selected', {
    operationId,
    purpose,
    printerName: profile.printerName || 'windows-default',
    provider: profile.printProvider,
    strategy: profile.renderStrategy,
    widthMm: page.widthMm,
    heightMm: page.heightMm ?? profile.mediaHeightMm,
    dpi: profile.dpi,
  })
  record(
    PrintJobHistory.beginJob({
      operationId,
      purpose,
      provider: desktop ? profile.printProvider : 'browser-dialog',
      printerName: printerNameText(profile),
      profileFingerprint: profileFingerprint(profile),
      renderStrategy: profile.renderStrategy,
      mediaWidthMm: page.widthMm,
      mediaHeightMm: page.heightMm ?? profile.mediaHeightMm,
    }),
    'print.job.history.start_failed',
  )
  try {
    const outcome = await submit(prepared, operationId)
    record(PrintJobHistory.completeJob(operationId, outcome, 1), 'print.job.history.complete_failed')
    TelemetryLogger.info('print.job.completed', 'Print job completed', { operationId, status: outcome.status, provider: outcome.provider, attempts: 1 })
    return { ...outcome, operationId, attempts: 1 }
  } catch (error) {
    const stage = (error instanceof StagedPrintError ? error.stage : desktop ? 'submitting' : 'browser-dialog') as PrintJobStage
    const failure = classifyPrintFailure(error, stage)
    if (failure.code === 'printer-unavailable' && profile.printerName !== '') validationCache.delete(cacheKey(profile.printerName))
    record(PrintJobHistory.failJob(operationId, failure, 1, stage), 'print.job.history.failure_failed')
    TelemetryLogger.error('print.job.failed', 'Print job failed', {
      operationId,
      stage,
      attempts: 1,
      code: failure.code,
      retryable: failure.retryable,
      duplicateRisk: failure.duplicateRisk,
      error: failure.message,
    })
    throw new PrintOperationalError(failure, operationId, 1)
  }
}

export const NoOfficePrinterText = 'No printer was chosen for this document. Choose the office printer in Settings › Printers, then print again.'

// With no office printer set the user names one, and it becomes the profile's.
async function chooseOfficePrinter(profile: PrintProfile, operationId: string): Promise<PrintProfile> {
  const printers = await listPrinters().then(
    (list) => list.printers,
    () => [],
  )
  const printerName = await OfficePrinterQuestion.ask(printers)
  if (printerName === null) throw new PrintOperationalError(classifyPrintFailure(NoOfficePrinterText, 'preparing'), operationId, 0)
  const chosen = { ...profile, printerName }
  try {
    return await ProfileStore.saveProfile('office', chosen)
  } catch (error) {
    TelemetryLogger.warning('print.profile.save.failed', 'The chosen office printer could not be kept', { error: String(error) })
    return chosen
  }
}

// The one road of every print of the page: one attempt, with the chosen provider only.
export const PrintDispatcher = {
  async getProfile(purpose: PrintPurpose): Promise<PrintProfile> {
    return (await ProfileStore.loadProfiles())[purpose]
  },

  async prepareHtml(options: PrintOptions): Promise<PreparedPrintDocument> {
    const started = performance.now()
    const { purpose, operationId } = options
    let profile: PrintProfile
    if (options.profileOverride !== undefined) profile = normalizePrintProfile(options.profileOverride, purpose)
    else {
      try {
        profile = await PrintDispatcher.getProfile(purpose)
      } catch (error) {
        TelemetryLogger.warning('print.profile.load.failed', 'Using default printer profile', { operationId, purpose, error: String(error) })
        profile = DefaultProfiles[purpose]
      }
    }
    if (purpose === 'office' && profile.printerName === '' && options.profileOverride === undefined && is_desktop_host()) {
      profile = await chooseOfficePrinter(profile, operationId)
    }
    const prepared = preparePrintDocument(options.html, profile, options)
    const variableHeight = options.measureVariableHeight === true && prepared.page.heightMm === null
    const measureHere = variableHeight && !is_desktop_host()
    const html = measureHere
      ? await injectMeasuredPageHeight(prepared.html, operationId, options.forcePortraitMedia ? prepared.page.widthMm + 1 : 0)
      : prepared.html
    TelemetryLogger.info('print.prepare.completed', 'Print document prepared', {
      operationId,
      purpose,
      durationMs: Math.round(performance.now() - started),
      variableHeight,
      heightMeasurement: measureHere ? 'browser-iframe' : variableHeight ? 'native-worker' : 'fixed',
      strategy: prepared.page.renderStrategy,
    })
    return { ...prepared, html }
  },

  printPrepared(prepared: PreparedPrintDocument, purpose: PrintPurpose, operationId: string): Promise<PrintReply> {
    const inFlight = running.get(operationId)
    if (inFlight) {
      TelemetryLogger.warning('print.job.duplicate_suppressed', 'Duplicate in-flight print request suppressed', { operationId, purpose })
      return inFlight
    }
    const print = trackedPrint(prepared, purpose, operationId).finally(() => running.delete(operationId))
    running.set(operationId, print)
    return print
  },

  async printHtml(options: PrintOptions): Promise<PrintReply> {
    const prepared = await PrintDispatcher.prepareHtml(options)
    return PrintDispatcher.printPrepared(prepared, options.purpose, options.operationId)
  },

  async validateConfiguredPrinter(printerName: string): Promise<PrinterValidation> {
    const key = cacheKey(printerName)
    const cached = validationCache.get(key)
    if (cached && Date.now() - cached.at < PrinterValidationCacheMs) return cached.reply
    const reply = await validatePrinter(printerName)
    if (reply.valid) validationCache.set(key, { reply, at: Date.now() })
    else validationCache.delete(key)
    return reply
  },

  clearRuntimeCaches(): void {
    validationCache.clear()
  },
} as const
