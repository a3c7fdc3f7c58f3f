import { Acknowledged } from '../../../platform/api/acknowledged.ts'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { SettingsService } from '../../../platform/settings/settingsService.ts'
import { createOperationId } from '../../../platform/telemetry/operationId.ts'
import { TelemetryLogger } from '../../../platform/telemetry/telemetryLogger.ts'
import { PrintDispatcher } from '../printDispatcher.ts'
import type { PreparedPrintDocument } from '../printDocument.ts'
import { PrintOperationalError } from '../printFailure.ts'
import type { PrintPurpose } from '../printProfile.ts'
import type { ReceiptData } from './receiptData.ts'
import { normalizeReceiptFormat, receiptPurpose, type ReceiptFormat } from './receiptFormat.ts'
import { startSlowPrintWatch } from './slowPrintWatch.ts'

export type PreparedReceipt = PreparedPrintDocument & { format: ReceiptFormat; purpose: PrintPurpose; receiptSettings: Record<string, unknown> }

// What printing needs of any document it prints (a receipt, a pro-forma, a
// pre-sale slip): its number for the logs, its lines, and room for the
// receipt settings and the copy mark.
export interface PrintableDocument {
  receiptNo: string
  items: readonly unknown[]
  receiptSettings?: Record<string, unknown>
  isDuplicate?: boolean
}

export type DocumentRenderer<Data> = (data: Data, format: ReceiptFormat) => string

interface PrintJob {
  prepared: PreparedPrintDocument
  operationId: string
}

// Sending a receipt by e-mail moves nothing; the till sends it under the stored session.
const emailReceipt = endpoint({ method: 'POST', safety: 'plain', path: (receiptNo: string) => `/sales/receipt/${encodeURIComponent(receiptNo)}/email`, reply: Acknowledged, label: 'Email Receipt', read: 'envelope', access: 'stored-session' })

const copiesOf = (value: unknown): number => {
  const number = Number(value)
  return Number.isFinite(number) ? Math.min(99, Math.max(1, Math.round(number))) : 1
}

const withSingleCopy = (prepared: PreparedPrintDocument): PreparedPrintDocument => ({ ...prepared, profile: { ...prepared.profile, copies: 1 } })

export const ReceiptService = {
  async prepareReceiptDocument<Data extends PrintableDocument = ReceiptData>(
    data: Data,
    format: unknown,
    renderer: DocumentRenderer<Data>,
    operationId: string | null,
    profileOverride?: unknown,
  ): Promise<PreparedReceipt> {
    const receiptSettings = { ...SettingsService.getConfigSettings(), ...(data.receiptSettings ?? {}) }
    const normalized = normalizeReceiptFormat(format)
    const html = renderer({ ...data, receiptSettings }, normalized)
    const purpose = receiptPurpose(normalized)
    const prepared = await PrintDispatcher.prepareHtml({
      html,
      purpose,
      operationId: operationId ?? createOperationId('print'),
      measureVariableHeight: purpose === 'receipt',
      profileOverride,
    })
    return { ...prepared, format: normalized, purpose, receiptSettings }
  },

  // True when printed, false when printing is unavailable or the receipt could
  // not be rendered; a failed print rejects with the dispatcher's error and
  // leaves the remaining copies unprinted.
  async printReceipt<Data extends PrintableDocument = ReceiptData>(data: Data, format: unknown, renderer: DocumentRenderer<Data>): Promise<boolean> {
    const operationId = createOperationId('print')
    const normalized = normalizeReceiptFormat(format)
    const context = { operationId, receiptNo: data.receiptNo, format: normalized, itemCount: data.items.length }
    const started = performance.now()
    const watch = startSlowPrintWatch(context, started)
    TelemetryLogger.info('sale.print.started', 'Receipt printing started', context)
    const jobs: PrintJob[] = []
    try {
      const first = await ReceiptService.prepareReceiptDocument(data, normalized, renderer, operationId)
      jobs.push({ prepared: withSingleCopy(first), operationId })
      const copies = copiesOf(first.profile.copies)
      if (copies > 1) {
        const duplicate = withSingleCopy(
          await ReceiptService.prepareReceiptDocument({ ...data, isDuplicate: true }, normalized, renderer, `${operationId}-copy-2`, jobs[0].prepared.profile),
        )
        for (let copy = 2; copy <= copies; copy += 1) jobs.push({ prepared: duplicate, operationId: `${operationId}-copy-${String(copy)}` })
      }
      TelemetryLogger.info('sale.print.render.completed', 'Receipt HTML rendered', {
        ...context,
        durationMs: Math.round(performance.now() - started),
        sizeBytes: new TextEncoder().encode(first.html).length,
      })
    } catch (error) {
      watch.stop()
      TelemetryLogger.error('sale.print.render.failed', 'Receipt HTML rendering failed', { ...context, error: String(error) })
      return false
    }
    const purpose = receiptPurpose(normalized)
    watch.setStage('profile-routing')
    try {
      let provider = ''
      for (const job of jobs) {
        const reply = await PrintDispatcher.printPrepared(job.prepared, purpose, job.operationId)
        provider = reply.provider
        if (reply.status === 'unsupported') {
          watch.stop()
          TelemetryLogger.warning('sale.print.unsupported', 'Native receipt printing is unavailable on this platform', { ...context, provider })
          return false
        }
      }
      watch.stop()
      TelemetryLogger.info('sale.print.completed', 'Receipt printing completed', {
        ...context,
        provider,
        purpose,
        durationMs: Math.round(performance.now() - started),
      })
      return true
    } catch (error) {
      watch.stop()
      TelemetryLogger.error('sale.print.failed', 'Receipt printing failed', {
        ...context,
        stage: watch.stage(),
        durationMs: Math.round(performance.now() - started),
        error: error instanceof Error ? error.message : String(error),
      })
      if (error instanceof PrintOperationalError) throw error
      return false
    }
  },

  async emailReceipt(receiptNo: string, email: string, name: string | null = null): Promise<Acknowledged> {
    try {
      return await emailReceipt({ params: receiptNo, body: { email, name } })
    } catch (error) {
      console.error('ReceiptService: Email failed', error)
      throw error
    }
  },
} as const
