import { z } from 'zod'
import { endpoint } from '../../platform/api/endpoint.ts'
import { createOperationId } from '../../platform/telemetry/operationId.ts'

export const SingleUploadPath = '/sales/submit-offline'
export const BatchUploadPath = '/sales/submit-offline/batch'
export const SingleUploadTimeoutMs = 90_000
export const BatchUploadTimeoutMs = 120_000
export const UploadTimedOutText = 'The server did not answer in time. The sale is retained for retry.'

// A held sale goes up under the `uniqueReference` it was first sent with, so
// the service takes a sale it already holds as that sale again, never as new.
// Sent as the device's stored session, since the till uploads while its
// sign-in may have lapsed; a refusal restarts no set-up. The reply is taken as
// it came (its members come in two cases): only a reply naming the sale's
// receipt number lets the held sale go.
const upload = (path: string, label: string) =>
  endpoint({ method: 'POST', safety: { key: 'uniqueReference' }, path, reply: z.unknown(), label, read: 'envelope', access: 'stored-session', options: { restartSetup: false } })
const Uploads = { [SingleUploadPath]: upload(SingleUploadPath, 'Upload Offline Sale'), [BatchUploadPath]: upload(BatchUploadPath, 'Upload Offline Sales') }
export type UploadPath = keyof typeof Uploads

// A 2xx reply with its data, or a refusal with its status and body. A
// connection that fails or times out throws.
export type UploadReply = { ok: true; data: unknown } | { ok: false; status: number; body: unknown }
export type Upload = (path: UploadPath, body: unknown, timeoutMs: number) => Promise<UploadReply>

interface FailedRequest {
  status?: unknown
  response?: unknown
}

const dataOf = (value: unknown): unknown =>
  typeof value === 'object' && value !== null && 'data' in value ? (value).data : value

export const uploadThroughApi: Upload = async (path, body, timeoutMs) => {
  const signal = AbortSignal.timeout(timeoutMs)
  try {
    return { ok: true, data: await Uploads[path]({ body, signal, operationId: createOperationId('offline-sync') }) }
  } catch (error) {
    if (signal.aborted) throw new Error(UploadTimedOutText, { cause: error })
    const failed = error as FailedRequest
    const status = typeof failed.status === 'number' ? failed.status : 0
    if (status === 0) throw error
    // A 2xx reply that is no success envelope still says what the service did.
    if (status >= 200 && status < 300) return { ok: true, data: dataOf(failed.response) ?? null }
    return { ok: false, status, body: failed.response }
  }
}
