import { sanitize, sanitizeText } from './sanitize.ts'

export const MaxProblemBytes = 16_384
const ProblemFields = ['type', 'title', 'status', 'detail', 'instance', 'errorCode', 'traceId', 'message', 'errors'] as const

async function readLimited(response: Response): Promise<string> {
  const reader = response.body?.getReader()
  if (!reader) return ''
  const chunks: Uint8Array[] = []
  let size = 0
  while (size < MaxProblemBytes) {
    const { done, value } = await reader.read()
    if (done) break
    chunks.push(value)
    size += value.byteLength
  }
  if (size >= MaxProblemBytes) await reader.cancel()
  const bytes = new Uint8Array(size)
  let offset = 0
  for (const chunk of chunks) {
    bytes.set(chunk, offset)
    offset += chunk.byteLength
  }
  return new TextDecoder().decode(bytes.slice(0, MaxProblemBytes))
}

// What a failed reply said, read from a copy so the caller can still read it.
export async function failedReplyProblem(response: Response): Promise<Record<string, unknown> | undefined> {
  if (Number(response.headers.get('Content-Length') ?? 0) > MaxProblemBytes) return undefined
  try {
    const text = await readLimited(response.clone())
    if (!(response.headers.get('Content-Type') ?? '').includes('json')) return { responseText: sanitizeText(text.slice(0, 2_000)) }
    const body = JSON.parse(text) as Record<string, unknown>
    const present = ProblemFields.filter((field) => body[field] !== undefined)
    if (present.length === 0) return undefined
    return sanitize(Object.fromEntries(present.map((field) => [field, body[field]]))) as Record<string, unknown>
  } catch (error) {
    return { responseReadError: sanitize(error) }
  }
}
