import { http, HttpResponse } from 'msw'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { LocalStorageKey } from '../../../platform/storage/storageKeys.ts'
import { at, fakeRoutes, serveFakeService, service } from '../../../test/service.ts'
import { downloadBlob } from '../../../platform/export/csv.ts'
import { reportFakeData, reportRoutes } from '../fakeRoutes.ts'
import { dispositionName } from '../../../platform/api/fileReply.ts'
import { fetchExportFile, saveExportFile } from './exportFile.ts'
import { runReportExport } from './reportExport.ts'

vi.mock('../../../platform/export/csv.ts', () => ({ downloadBlob: vi.fn() }))

// A sign-in that has not expired: the export's calls are signed in.
const Token = `h.${btoa(JSON.stringify({ exp: 4_102_444_800 }))}.s`

serveFakeService()
beforeEach(() => {
  localStorage.setItem(LocalStorageKey.accessToken, Token)
})
afterEach(() => {
  localStorage.clear()
  vi.mocked(downloadBlob).mockClear()
})

const text = (blob: Blob): Promise<string> => new Response(blob).text()

describe('a file the service prepared', () => {
  it('is fetched from the service signed in and saved as a file the page made', async () => {
    service.use(fakeRoutes(reportRoutes, reportFakeData()))
    await runReportExport({ report: 'stock-position' }, () => undefined, { now: () => 0, wait: () => Promise.resolve(), save: saveExportFile })
    expect(downloadBlob).toHaveBeenCalledOnce()
    const [name, blob, type] = vi.mocked(downloadBlob).mock.calls[0]
    expect([name, type]).toEqual(['stock-position-export.csv', 'text/csv'])
    expect(await text(blob as Blob)).toBe('"report"\n"stock-position"\n')
  })

  it('sends the sign-in only to the service, never to another host', async () => {
    const asked: (string | null)[] = []
    service.use(
      http.get(at('/files/a.csv'), ({ request }) => {
        asked.push(request.headers.get('authorization'))
        return new HttpResponse('a', { headers: { 'Content-Type': 'text/csv' } })
      }),
      http.get('https://storage.example.com/files/b.csv', ({ request }) => {
        asked.push(request.headers.get('authorization'))
        return new HttpResponse('b', { headers: { 'Content-Type': 'text/csv' } })
      }),
    )
    expect(await text((await fetchExportFile('/files/a.csv', 'sales')).blob)).toBe('a')
    expect(await text((await fetchExportFile('https://storage.example.com/files/b.csv', 'sales')).blob)).toBe('b')
    expect(asked).toEqual([`Bearer ${Token}`, null])
  })

  it.each<{ name: string; headers: Record<string, string>; path: string; expected: string }>([
    { name: 'the service gives', headers: { 'Content-Disposition': 'attachment; filename="Sales March.pdf"', 'Content-Type': 'application/pdf' }, path: '/x/file', expected: 'Sales March.pdf' },
    { name: 'the address ends with', headers: { 'Content-Type': 'text/csv' }, path: '/x/sales-2026.csv', expected: 'sales-2026.csv' },
    { name: 'the report and its type make', headers: { 'Content-Type': 'application/vnd.openxmlformats-officedocument.wordprocessingml.document' }, path: '/x/file', expected: 'sales.docx' },
  ])('is named as $name', async ({ headers, path, expected }) => {
    service.use(http.get(at(path), () => new HttpResponse('x', { headers })))
    expect((await fetchExportFile(path, 'sales')).name).toBe(expected)
  })

  it.each([
    { header: `attachment; filename*=UTF-8''Bericht%20M%C3%A4rz.csv; filename="Bericht.csv"`, name: 'Bericht März.csv' },
    { header: 'attachment; filename=plain.csv', name: 'plain.csv' },
    { header: 'attachment; filename="say \\"hi\\".csv"', name: 'say "hi".csv' },
    { header: 'inline', name: null },
  ])('reads the name of $header', ({ header, name }) => {
    expect(dispositionName(header)).toBe(name)
  })

  it.each([
    { name: 'the service refuses it', address: () => at('/x/gone'), reply: () => HttpResponse.json({ status: 404, title: 'Export not found' }, { status: 404 }), text: 'Export not found' },
    { name: 'another host refuses it', address: () => 'https://storage.example.com/gone', reply: () => new HttpResponse(null, { status: 403 }), text: 'The exported file could not be downloaded.' },
    { name: 'another host cannot be reached', address: () => 'https://storage.example.com/gone', reply: () => HttpResponse.error(), text: 'The exported file could not be downloaded.' },
  ])('fails with a plain text when $name', async ({ address, reply, text: failure }) => {
    service.use(http.get(address(), reply))
    await expect(fetchExportFile(address(), 'sales')).rejects.toThrow(failure)
  })
})
