import { http, HttpResponse } from 'msw'
import { describe, expect, it } from 'vitest'
import { at, service, serveFakeService } from '../../../test/service.ts'
import { createLineSplitter, readLines } from './lineReader.ts'
import { durationText, groupedResults, summaryText } from './runReport.ts'
import { runSuite, type ScenarioEvent } from './testRunService.ts'

serveFakeService()

const bytes = (text: string) => new TextEncoder().encode(text)
const streamOf = (chunks: readonly Uint8Array[]) =>
  new ReadableStream<Uint8Array>({
    start(controller) {
      chunks.forEach((chunk) => { controller.enqueue(chunk) })
      controller.close()
    },
  })

async function linesOf(chunks: readonly Uint8Array[]): Promise<string[]> {
  const lines: string[] = []
  await readLines(streamOf(chunks), (line) => lines.push(line))
  return lines
}

describe('reading the progress stream line by line', () => {
  const euro = bytes('{"n":"€"}\n')
  it.each([
    { name: 'whole lines in one chunk', chunks: [bytes('a\nb\n')], lines: ['a', 'b'] },
    { name: 'a line split between chunks', chunks: [bytes('{"type":"sce'), bytes('nario"}\nnext\n')], lines: ['{"type":"scenario"}', 'next'] },
    { name: 'a last line without a line break', chunks: [bytes('a\n'), bytes('b')], lines: ['a', 'b'] },
    { name: 'carriage returns and empty lines', chunks: [bytes('a\r\n\r\nb\r'), bytes('\n')], lines: ['a', '', 'b'] },
    { name: 'a character split between chunks', chunks: [euro.slice(0, 8), euro.slice(8)], lines: ['{"n":"€"}'] },
  ])('$name', async ({ chunks, lines }) => {
    expect(await linesOf(chunks)).toEqual(lines)
  })

  it('keeps the unfinished line until its end arrives', () => {
    const splitter = createLineSplitter()
    expect(splitter.push('one\ntw')).toEqual(['one'])
    expect(splitter.push('o')).toEqual([])
    expect(splitter.end()).toEqual(['two'])
    expect(splitter.end()).toEqual([])
  })
})

const scenario = (completed: number, name: string, success: boolean) =>
  JSON.stringify({ type: 'scenario', completed, total: 2, result: { name, success, errors: success ? [] : ['Stock mismatch'], executionTimeMs: 40 } })
const report = JSON.stringify({ type: 'completed', report: { passed: 1, failed: 1, totalExecutionTimeMs: 80, results: [] } })

function streamReply(text: string | null) {
  service.use(http.post(at('/system/integration-test/run/stream'), () => new HttpResponse(text === null ? null : streamOf([bytes(text)]), { headers: { 'Content-Type': 'application/x-ndjson' } })))
}

describe('a run of the suite', () => {
  it('hands on each scenario and ends with the report, its last line unbroken', async () => {
    streamReply(`${scenario(1, 'Sales_Cash', true)}\n\n${scenario(2, 'Stock_Count', false)}\n${report}`)
    const seen: ScenarioEvent[] = []
    const done = await runSuite((event) => seen.push(event))
    expect(seen.map((event) => [event.completed, event.result.name, event.result.success])).toEqual([
      [1, 'Sales_Cash', true],
      [2, 'Stock_Count', false],
    ])
    expect(done).toMatchObject({ passed: 1, failed: 1 })
  })

  it.each([
    { name: 'an error event with its message', text: `${scenario(1, 'A_b', true)}\n{"type":"error","message":"Database is locked"}\n`, failure: 'Database is locked' },
    { name: 'an error event without one', text: '{"type":"error"}\n', failure: 'The test run failed.' },
    { name: 'an end before the report', text: `${scenario(1, 'A_b', true)}\n`, failure: 'The test progress stream ended before the final report.' },
    { name: 'no body', text: null, failure: 'The browser did not receive a test progress stream.' },
  ])('fails on $name', async ({ text, failure }) => {
    streamReply(text)
    await expect(runSuite(() => undefined)).rejects.toThrow(failure)
  })
})

describe('the run report', () => {
  it.each([
    [0, '0ms'],
    [999, '999ms'],
    [1000, '1.0s'],
    [12_345, '12.3s'],
    [59_999, '60.0s'],
    [60_000, '1m 0s'],
    [125_400, '2m 5s'],
  ])('%i ms reads %s', (ms, text) => {
    expect(durationText(ms)).toBe(text)
  })

  it('groups by the name before the first "_", "Other" when empty', () => {
    const result = (name: string) => ({ name, success: true, errors: [], executionTimeMs: 1 })
    expect(groupedResults([result('Sales_cash'), result('_bare'), result('Sales_card_refund'), result('Stock')]).map(({ group, results }) => [group, results.length])).toEqual([
      ['Sales', 2],
      ['Other', 1],
      ['Stock', 1],
    ])
  })

  it.each([
    [0, 'All scenarios passed'],
    [1, '1 scenario failed'],
    [3, '3 scenarios failed'],
  ])('%i failed reads %s', (failed, text) => {
    expect(summaryText(failed)).toBe(text)
  })
})
