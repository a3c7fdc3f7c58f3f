// Splits a text arriving in chunks into its lines: a line split between two
// chunks is joined, and a last line without a line break is given at the end.
export function createLineSplitter() {
  let rest = ''
  return {
    push(chunk: string): string[] {
      const parts = (rest + chunk).split(/\r?\n/)
      rest = parts.pop() ?? ''
      return parts
    },
    end(): string[] {
      const last = rest
      rest = ''
      return last === '' ? [] : [last.replace(/\r$/, '')]
    },
  }
}

// Reads a byte stream as UTF-8 lines, handing each to `onLine` as it completes.
export async function readLines(stream: ReadableStream<Uint8Array>, onLine: (line: string) => void): Promise<void> {
  const reader = stream.getReader()
  const decoder = new TextDecoder()
  const splitter = createLineSplitter()
  try {
    for (;;) {
      const { done, value } = await reader.read()
      if (done) break
      splitter.push(decoder.decode(value, { stream: true })).forEach(onLine)
    }
    splitter.push(decoder.decode()).forEach(onLine)
    splitter.end().forEach(onLine)
  } finally {
    reader.releaseLock()
  }
}
