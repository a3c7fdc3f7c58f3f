import { z } from 'zod'
import { isWrongShapeReply } from '../../platform/api/readReply.ts'
import { replyOf } from '../../shared/serviceCalls/replies.ts'
import { inScope, type ClinicScope } from './clinicScope.ts'

// A clinic or laboratory reply is read from `data`, else `result`, else the body.
export const repliedAs = <Schema extends z.ZodType>(schema: Schema) => z.preprocess(replyOf, schema)
export const listReply = <Row extends z.ZodType>(row: Row) => repliedAs(z.array(row))

// A call bound to the scope its view was opened in; a reply of another shape
// is refused in the view's own words where it has them.
export function scoped<Value>(scope: ClinicScope, send: () => Promise<Value>, unreadable?: string): Promise<Value> {
  const sent = async () => {
    try {
      return await send()
    } catch (error) {
      if (unreadable !== undefined && isWrongShapeReply(error)) throw new Error(unreadable, { cause: error })
      throw error
    }
  }
  return inScope(scope, sent, (value) => value)
}
