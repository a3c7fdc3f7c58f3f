import { z } from 'zod'
import { ApiError } from './apiError.ts'

const decoded = (text: string): string | null => {
  try {
    return decodeURIComponent(text)
  } catch {
    return null
  }
}

// The name a Content-Disposition header gives (RFC 6266: filename* before filename).
export function dispositionName(header: string | null): string | null {
  if (!header) return null
  const extended = /filename\*\s*=\s*[^']*'[^']*'([^;]+)/i.exec(header)
  const extendedName = extended ? decoded(extended[1].trim()) : null
  if (extendedName) return extendedName
  const quoted = /filename\s*=\s*"((?:[^"\\]|\\.)*)"/i.exec(header)
  const name = quoted ? quoted[1].replace(/\\(.)/g, '$1') : (/filename\s*=\s*([^;]+)/i.exec(header)?.[1].trim() ?? '')
  return name === '' ? null : name
}

// A file as it came: its bytes, the name its reply gives (null when none) and
// its type (the bytes' own, else the reply's Content-Type; '' when neither).
// The bytes are told by what they do, not by their class: a test's fetch and
// the page's window may each bring a Blob of their own.
const Bytes = z.custom<Blob>((value) => typeof (value as Blob | null)?.arrayBuffer === 'function')
export const FileReply = z.object({ blob: Bytes, name: z.string().nullable(), type: z.string() })
export type FileReply = z.output<typeof FileReply>

// A reply whose bytes could not be read: it was cut off on the way.
export const isUnreadableFile = (error: unknown): boolean => error instanceof ApiError && error.kind === 'malformed' && error.title === UnreadableFileTitle
const UnreadableFileTitle = 'The file could not be read.'

export async function fileOf(response: Response): Promise<FileReply> {
  const blob = await response.blob().catch((error: unknown) => {
    throw new ApiError({ title: UnreadableFileTitle, status: response.status, detail: error instanceof Error ? error.message : undefined }, { kind: 'malformed' })
  })
  return { blob, name: dispositionName(response.headers.get('Content-Disposition')), type: blob.type || (response.headers.get('Content-Type') ?? '') }
}

// A streamed reply left unread: its body (null when it has none) and its Content-Type.
const Stream = z.custom<ReadableStream<Uint8Array>>((value) => typeof (value as ReadableStream | null)?.getReader === 'function')
export const StreamReply = z.object({ body: Stream.nullable(), type: z.string() })
export type StreamReply = z.output<typeof StreamReply>

export const streamOf = (response: Response): StreamReply => ({ body: response.body, type: response.headers.get('Content-Type') ?? '' })
