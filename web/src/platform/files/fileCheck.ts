// What a chosen file must be before the page sends it. The browser names a
// file's type from its name alone, so the first bytes are read as well: a
// program renamed "logo.png" is still refused.

// The first bytes of a kind of file; null matches any byte.
export type Signature = readonly (number | null)[]

export interface FileRule {
  // Name endings, lower case with the dot (".txt").
  readonly extensions: readonly string[]
  // The types a browser may name for such a file; an unnamed type is judged by
  // the name's ending and the content alone.
  readonly types: readonly string[]
  // 'text': no NUL byte among the first bytes; else one of the signatures.
  readonly content: 'text' | readonly Signature[]
  readonly maxBytes: number
  readonly wrongType: string
  readonly tooLarge: string
}

// Browsers name a type they do not know so.
const UnnamedTypes = ['', 'application/octet-stream']
const SniffedBytes = 4096

export const acceptOf = (rule: FileRule): string => [...rule.extensions, ...rule.types].join(',')

const signatureAt = (bytes: Uint8Array, signature: Signature): boolean =>
  bytes.length >= signature.length && signature.every((byte, at) => byte === null || bytes[at] === byte)

function contentFits(bytes: Uint8Array, content: FileRule['content']): boolean {
  return content === 'text' ? !bytes.includes(0) : content.some((signature) => signatureAt(bytes, signature))
}

// Why the file cannot be sent, or null when it may be.
export async function fileProblem(file: File, rule: FileRule): Promise<string | null> {
  const name = file.name.toLowerCase()
  const type = file.type.toLowerCase()
  if (!rule.extensions.some((ending) => name.endsWith(ending))) return rule.wrongType
  if (!UnnamedTypes.includes(type) && !rule.types.includes(type)) return rule.wrongType
  if (file.size > rule.maxBytes) return rule.tooLarge
  const bytes = new Uint8Array(await file.slice(0, SniffedBytes).arrayBuffer())
  return contentFits(bytes, rule.content) ? null : rule.wrongType
}

export const Picture = {
  png: [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a],
  jpeg: [0xff, 0xd8, 0xff],
  webp: [0x52, 0x49, 0x46, 0x46, null, null, null, null, 0x57, 0x45, 0x42, 0x50],
} as const satisfies Record<string, Signature>
