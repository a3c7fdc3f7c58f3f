import { z } from 'zod'

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value)

// Nothing at all, or an envelope without data, holds no rows; a list keeps its
// records (an odd entry never hides the others). Anything else is left to fail,
// so a cut or foreign reply never reads as an empty list.
function rowsOf(value: unknown): unknown {
  if (value === null || value === undefined || value === '') return []
  if (Array.isArray(value)) return value.filter(isRecord)
  if (isRecord(value) && 'success' in value && (value.data ?? null) === null) return []
  return value
}

// The rows of a list reply read from its `data`, else the whole body.
export const listReply = <Row extends z.ZodType>(row: Row) => z.preprocess(rowsOf, z.array(row))
