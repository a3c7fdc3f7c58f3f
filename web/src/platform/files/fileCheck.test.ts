import { describe, expect, it } from 'vitest'
import { fileProblem, Picture, type FileRule } from './fileCheck.ts'

const text: FileRule = { extensions: ['.txt', '.dat'], types: ['text/plain'], content: 'text', maxBytes: 20, wrongType: 'wrong', tooLarge: 'large' }
const picture: FileRule = { extensions: ['.png', '.webp'], types: ['image/png', 'image/webp'], content: [Picture.png, Picture.webp], maxBytes: 20, wrongType: 'wrong', tooLarge: 'large' }

const png = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d]
const webp = [0x52, 0x49, 0x46, 0x46, 1, 2, 3, 4, 0x57, 0x45, 0x42, 0x50]
const elf = [0x7f, 0x45, 0x4c, 0x46, 2, 1, 1, 0]
const file = (bytes: readonly number[] | string, name: string, type = '') => new File([typeof bytes === 'string' ? bytes : new Uint8Array(bytes)], name, { type })

describe('a chosen file checked before it is sent', () => {
  it.each([
    ['tab-separated text', text, file('A1\t2026-12-16 08:00', 'logs.txt', 'text/plain'), null],
    ['text of a type the browser does not know', text, file('A1\t08:00', 'device.dat', 'application/octet-stream'), null],
    ['an empty text file', text, file('', 'logs.txt', 'text/plain'), null],
    ['a picture named as text', text, file(png, 'logs.txt', 'text/plain'), 'wrong'],
    ['a program', text, file(elf, 'quillmar', 'application/x-executable'), 'wrong'],
    ['text of another type', text, file('<html>', 'logs.txt', 'text/html'), 'wrong'],
    ['text over the limit', text, file('x'.repeat(21), 'logs.txt', 'text/plain'), 'large'],
    ['text at the limit', text, file('x'.repeat(20), 'logs.txt', 'text/plain'), null],
    ['a PNG', picture, file(png, 'Logo.PNG', 'image/png'), null],
    ['a WebP', picture, file(webp, 'banner.webp', 'image/webp'), null],
    ['a program named as a picture', picture, file(elf, 'logo.png', 'image/png'), 'wrong'],
    ['an HTML page', picture, file('<html><script>', 'banner.html', 'text/html'), 'wrong'],
    ['HTML named as a picture', picture, file('<html><script>', 'banner.png', 'image/png'), 'wrong'],
    ['a picture of another kind', picture, file(png, 'logo.svg', 'image/svg+xml'), 'wrong'],
    ['a picture over the limit', picture, file([...png, ...new Array<number>(9).fill(0)], 'logo.png', 'image/png'), 'large'],
  ])('%s', async (_case, rule, chosen, problem) => {
    expect(await fileProblem(chosen, rule)).toBe(problem)
  })
})
