import { describe, expect, it } from 'vitest'
import { contractViolation, failureAllowed, HostContract, replyMatches } from './hostContract.ts'

const examples = [...HostContract.values()].flatMap((contract) =>
  contract.examples.map((example, index) => ({ name: `${contract.command} #${String(index + 1)}`, contract, example })),
)

describe('the host command contract', () => {
  it.each(examples)('$name is a call and an answer the contract allows', ({ contract, example }) => {
    expect(contractViolation(contract.command, example.arguments)).toBeNull()
    if (example.failure === undefined) expect(replyMatches(contract, example.reply)).toBe(true)
    else expect(failureAllowed(contract, example.failure)).toBe(true)
  })

  it.each([
    { name: 'an unknown name', command: 'QUILLMAR_GET_VALUE', args: {}, text: 'Command QUILLMAR_GET_VALUE not found' },
    {
      name: 'a number where a text belongs',
      command: 'quillmar_set_value',
      args: { key: 'k', value: 3 },
      text: 'invalid args `value` for command `quillmar_set_value`: invalid type: integer `3`, expected a string',
    },
  ])('refuses $name with the framework text', ({ command, args, text }) => {
    expect(contractViolation(command, args)).toBe(text)
  })
})
