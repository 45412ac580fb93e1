// Where the plan lives in local storage. The suffixed keys hang off the plan
// key so that a new plan version moves them all at once.
export const planKey = 'lumaro.plan.v1';
export const setAsideKey = `${planKey}.set-aside`;
export const seedKey = `${planKey}.seed`;
/** Only the saved copy of an account uses it; starting over touches it for that copy's sake. */
export const clearOwedKey = `${planKey}.clear-owed`;
