export const StreamBufferLimit = 1_048_576
export const InvalidStreamText = 'Invalid maintenance stream. Check recent jobs.'

export interface StreamEvent {
  event: string
  data: string
}

const BlockEnd = /\r?\n\r?\n/

function eventOf(block: string): StreamEvent {
  let event = ''
  const data: string[] = []
  for (const line of block.split(/\r?\n/)) {
    if (line.startsWith('event:')) event = line.slice('event:'.length).trim()
    else if (line.startsWith('data:')) data.push(line.slice('data:'.length).trimStart())
  }
  return { event, data: data.join('\n') }
}

// Splits a server-sent event stream into its events as text arrives in chunks.
export function createEventStreamParser(): (chunk: string) => StreamEvent[] {
  let rest = ''
  return (chunk) => {
    const blocks = (rest + chunk).split(BlockEnd)
    rest = blocks.pop() ?? ''
    if (rest.length > StreamBufferLimit) throw new Error(InvalidStreamText)
    return blocks.map(eventOf)
  }
}
