import { describe, expect, it } from 'vitest'
import { createEventStreamParser, InvalidStreamText } from './eventStream.ts'

describe('the maintenance event stream', () => {
  it.each([
    { name: 'one event in one chunk', chunks: ['event: Progress\ndata: {"id":1}\n\n'], events: [[{ event: 'Progress', data: '{"id":1}' }]] },
    {
      name: 'an event split across chunks',
      chunks: ['event: Compl', 'eted\ndata:  {"a":', '2}\r\n\r\n'],
      events: [[], [], [{ event: 'Completed', data: '{"a":2}' }]],
    },
    {
      name: 'data over several lines and two events at once',
      chunks: ['data: [1,\ndata: 2]\n\nevent: Failed\ndata: {}\n\n'],
      events: [[{ event: '', data: '[1,\n2]' }, { event: 'Failed', data: '{}' }]],
    },
    { name: 'a block without data', chunks: [': keep-alive\n\n'], events: [[{ event: '', data: '' }]] },
  ])('$name', ({ chunks, events }) => {
    const parse = createEventStreamParser()
    expect(chunks.map(parse)).toEqual(events)
  })

  it('refuses an unsplit rest beyond 1,048,576 characters', () => {
    const parse = createEventStreamParser()
    expect(parse('x'.repeat(1_048_576))).toEqual([])
    expect(() => parse('y')).toThrow(InvalidStreamText)
  })
})
